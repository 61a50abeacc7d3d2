#include "backup/core/RestoreFolders.h"

#include "backup/core/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane::backup {

QString partFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-part");
}

QString readyFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-ready");
}

void finishInterruptedRestore(const QString &dataFolder)
{
    const QString data = folderPath(dataFolder);
    if (data.size() <= 2)
        return;
    QDir(partFolder(dataFolder)).removeRecursively();
    const QString ready = readyFolder(dataFolder);
    if (!QFileInfo(ready).isDir())
        return;
    if (QFileInfo::exists(data))
        QDir(ready).removeRecursively();
    else
        QDir().rename(ready, data);
}

} // namespace tolvane::backup
