/*
 * Answers whether the data folder may be renamed and moves it aside under a numbered name. Both
 * work on the path without its trailing separators, since a suffix added after a separator would
 * name something inside the folder.
 */
#include "backup/core/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace tolvane::backup {

QString folderPath(const QString &dataFolder)
{
    QString path = dataFolder;
    // The length test keeps "/" from becoming empty; "/data//" becomes "/data".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isRootFolder(const QString &dataFolder)
{
    const QString path = QDir::cleanPath(folderPath(dataFolder));
    if (path == QLatin1String("/"))
        return true;
    if (!QFileInfo(path).isDir())
        return false;
    // Both sides are resolved below, so a symbolic link to a mount point also counts as a root.
    const QStorageInfo storage(path);
    return storage.isValid() &&
           QFileInfo(storage.rootPath()).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
}

Result<QString> renameToFreeSuffix(const QString &dataFolder)
{
    const QString path = folderPath(dataFolder);
    if (path.size() <= 2)
        return Failure::message(QStringLiteral("%1 is too short a path to set aside").arg(path));
    if (!QFileInfo::exists(path))
        return QString();
    for (int number = 1; number <= 999; ++number) {
        // Number 7 gives "/data.007". The separate link test below is needed because exists()
        // follows links and reports a dangling one as absent.
        const QString candidate = path + QStringLiteral(".%1").arg(number, 3, 10, QLatin1Char('0'));
        // A file of that name blocks it as much as a folder does.
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        if (!QDir().rename(path, candidate))
            return Failure::message(
                QStringLiteral("%1 cannot be renamed to %2").arg(path, candidate));
        return candidate;
    }
    return Failure::message(QStringLiteral("every name from %1.001 to %1.999 is taken").arg(path));
}

} // namespace tolvane::backup
