#include "backup/core/RestoreFolders.h"

#include "backup/core/DataFolder.h"
#include "backup/core/DatabaseSnapshot.h"
#include "backup/core/FileMasks.h"
#include "backup/core/NativePath.h"

#include <QFileInfo>

namespace tolvane::backup {

namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path &path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// Moves each named file from one folder to the same place in another, creating folders;
// on a failure the files moved so far go back and false is returned.
bool moveFiles(const QList<QByteArray> &names, const fs::path &from, const fs::path &to,
               const std::function<void()> &afterStep)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        const fs::path target = to / nativePath(names[i]);
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error || !renamePath(from / nativePath(names[i]), target)) {
            for (qsizetype back = i - 1; back >= 0; --back)
                renamePath(to / nativePath(names[back]), from / nativePath(names[back]));
            return false;
        }
        if (afterStep)
            afterStep();
    }
    return true;
}

// Moves every file of a folder back into the data folder and removes it.
void moveAllInto(const fs::path &from, const fs::path &data)
{
    const QList<QByteArray> names = listFiles(QByteArray::fromStdString(from.string()), true);
    for (const QByteArray &name : names) {
        std::error_code error;
        fs::create_directories((data / nativePath(name)).parent_path(), error);
        renamePath(from / nativePath(name), data / nativePath(name));
    }
    removeTree(from);
}

} // namespace

QString partFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-part");
}

QString readyFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-ready");
}

QString joinedArchive(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-joined.zip");
}

QString oldFilesFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-old");
}

QString replacedFilesFolder(const QString &dataFolder)
{
    return folderPath(dataFolder) + QStringLiteral(".restore-replaced");
}

bool replaceFiles(const QString &dataFolder, const std::function<void()> &afterStep)
{
    const fs::path data = nativePath(folderPath(dataFolder));
    const fs::path ready = nativePath(readyFolder(dataFolder));
    const fs::path old = nativePath(oldFilesFolder(dataFolder));
    const QList<QByteArray> incoming = listFiles(QFile::encodeName(readyFolder(dataFolder)), true);
    QList<QByteArray> outgoing;
    for (const QByteArray &name : incoming) {
        if (isThere(data / nativePath(name)))
            outgoing.append(name);
        if (!isSqliteDatabase(QByteArray::fromStdString((ready / nativePath(name)).string())))
            continue;
        for (const char *journal : {"-wal", "-shm"}) {
            const QByteArray file = name + journal;
            if (!incoming.contains(file) && isThere(data / nativePath(file)))
                outgoing.append(file);
        }
    }
    std::error_code error;
    fs::create_directories(old, error);
    if (error || !moveFiles(outgoing, data, old, afterStep)) {
        removeTree(old);
        return false;
    }
    if (!renamePath(old, nativePath(replacedFilesFolder(dataFolder)))) {
        moveAllInto(old, data);
        return false;
    }
    if (afterStep)
        afterStep();
    if (!moveFiles(incoming, ready, data, afterStep)) {
        moveAllInto(nativePath(replacedFilesFolder(dataFolder)), data);
        return false;
    }
    removeTree(nativePath(replacedFilesFolder(dataFolder)));
    removeTree(ready);
    return true;
}

void finishInterruptedRestore(const QString &dataFolder)
{
    const QString data = folderPath(dataFolder);
    if (data.size() <= 2)
        return;
    removeTree(nativePath(partFolder(dataFolder)));
    QFile::remove(joinedArchive(dataFolder));
    const fs::path ready = nativePath(readyFolder(dataFolder));
    const fs::path old = nativePath(oldFilesFolder(dataFolder));
    const fs::path replaced = nativePath(replacedFilesFolder(dataFolder));
    if (isThere(old)) {
        // Cut off while the old files were being moved out: they go back.
        moveAllInto(old, nativePath(data));
        removeTree(ready);
        return;
    }
    if (isThere(replaced)) {
        // Cut off after the turning point: the rest of the restored files move in.
        moveAllInto(ready, nativePath(data));
        removeTree(replaced);
        return;
    }
    if (!QFileInfo(readyFolder(dataFolder)).isDir())
        return;
    if (QFileInfo::exists(data))
        removeTree(ready);
    else
        renamePath(ready, nativePath(data));
}

} // namespace tolvane::backup
