/*
 * Finds an installation's data folder and copies a folder tree file by file, giving up at the
 * first file or folder that fails.
 */
#include "tools/checks/CentreFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tolvane::checks {

QString dataFolder(const QString &installation)
{
    return QDir(installation).filePath(QStringLiteral("data"));
}

bool copyFolder(const QString &from, const QString &to)
{
    // QFile::copy() refuses a target that exists, so a file left from an earlier run would stop
    // the copy.
    QDir(to).removeRecursively();
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace tolvane::checks
