/*
 * Derives the work folders' names by appending one suffix to a path, so that cleaning up needs no
 * record of earlier runs.
 */
#include "backup/core/Leftovers.h"

#include "backup/core/DataFolder.h"

#include <QDir>
#include <QFile>

namespace tolvane::backup {

namespace {
const QString workSuffix = QStringLiteral(".packrest-work");
} // namespace

QString backupWorkFolder(const QString &archivePath)
{
    return archivePath + workSuffix;
}

QString spanWorkFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + workSuffix;
}

void removeBackupLeftovers(const QString &archivePath, const QString &dataFolder)
{
    QDir(backupWorkFolder(archivePath)).removeRecursively();
    // An empty folder path would leave the bare suffix, a name relative to the current directory.
    if (folderPath(dataFolder).size() > 2)
        QDir(spanWorkFolder(dataFolder)).removeRecursively();
    QFile::remove(archivePath + QStringLiteral(".part"));
}

} // namespace tolvane::backup
