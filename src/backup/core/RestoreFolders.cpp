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

// True when nothing but folders lies under the path, or the path is not there; false too when
// the folder cannot be read through, since what it holds is then unknown.
bool holdsNoFile(const fs::path &folder)
{
    if (!isThere(folder))
        return true;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_directory(error) || it->is_symlink(error))
            return false;
    }
    return !error;
}

Result<> moveOne(const QByteArray &name, const fs::path &from, const fs::path &to)
{
    const fs::path target = to / nativePath(name);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return Failure::message(
            QStringLiteral("%1 could not be made (%2)")
                .arg(shownPath(target.parent_path()), QString::fromLocal8Bit(error.message())));
    return renamePath(from / nativePath(name), target);
}

// Moves each named file from one folder to the same place in another. On a failure the files
// moved so far go back; the failure is the move that failed, or else the first move back that
// failed, which names the file left behind and where it is.
Result<> moveFiles(const QList<QByteArray> &names, const fs::path &from, const fs::path &to,
                   const std::function<void()> &afterStep)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (const Result<> moved = moveOne(names[i], from, to); !moved) {
            Result<> undone;
            for (qsizetype back = i - 1; back >= 0; --back) {
                if (const Result<> step = moveOne(names[back], to, from); !step && undone)
                    undone = step;
            }
            return undone ? moved : undone;
        }
        if (afterStep)
            afterStep();
    }
    return {};
}

// Moves every file of a folder into the data folder and removes the folder once it holds no
// file; a file that cannot be moved stays, and so does its folder.
Result<> moveAllInto(const fs::path &from, const fs::path &data)
{
    Result<> all;
    for (const QByteArray &name : listFiles(QByteArray::fromStdString(from.string()), true)) {
        if (const Result<> moved = moveOne(name, from, data); !moved && all)
            all = moved;
    }
    if (all && holdsNoFile(from))
        removeTree(from);
    return all;
}

// A file the restore could not move: it stays where it is, with the folders around it, for
// the next start to move.
Failure leftWhereItIs(const Failure &failure)
{
    return failure.withMessage(
        failure.text() + QStringLiteral("; the file stays there, and the next start of the tool "
                                        "finishes or undoes the restore"));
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

Result<> replaceFiles(const QString &dataFolder, const std::function<void()> &afterStep)
{
    const fs::path data = nativePath(folderPath(dataFolder));
    const fs::path ready = nativePath(readyFolder(dataFolder));
    const fs::path old = nativePath(oldFilesFolder(dataFolder));
    const fs::path replaced = nativePath(replacedFilesFolder(dataFolder));
    const QList<QByteArray> incoming = listFiles(QFile::encodeName(readyFolder(dataFolder)), true);
    QList<QByteArray> outgoing;
    for (const QByteArray &name : incoming) {
        if (isThere(data / nativePath(name)))
            outgoing.append(name);
        if (!isSqliteDatabase(QByteArray::fromStdString((ready / nativePath(name)).string())))
            continue;
        // A journal of the replaced database, a hot rollback journal above all, would be laid
        // over the restored one at its first open: it leaves with the old database.
        for (const char *journal : {"-wal", "-shm", "-journal"}) {
            const QByteArray file = name + journal;
            if (!incoming.contains(file) && isThere(data / nativePath(file)))
                outgoing.append(file);
        }
    }
    std::error_code error;
    fs::create_directories(old, error);
    if (error) {
        removeTree(ready);
        return Failure::message(QStringLiteral("%1 could not be made (%2)")
                                    .arg(shownPath(old), QString::fromLocal8Bit(error.message())));
    }
    if (const Result<> out = moveFiles(outgoing, data, old, afterStep); !out) {
        if (!holdsNoFile(old))
            return leftWhereItIs(out.failure());
        removeTree(old);
        removeTree(ready);
        return out;
    }
    if (const Result<> turned = renamePath(old, replaced); !turned) {
        if (const Result<> back = moveAllInto(old, data); !back)
            return leftWhereItIs(back.failure());
        removeTree(ready);
        return turned;
    }
    if (afterStep)
        afterStep();
    if (const Result<> in = moveFiles(incoming, ready, data, afterStep); !in) {
        if (const Result<> back = moveAllInto(replaced, data); !back)
            return leftWhereItIs(back.failure());
        removeTree(ready);
        return in;
    }
    removeTree(replaced);
    removeTree(ready);
    return {};
}

Result<> finishInterruptedRestore(const QString &dataFolder)
{
    const QString data = folderPath(dataFolder);
    if (data.size() <= 2)
        return {};
    removeTree(nativePath(partFolder(dataFolder)));
    QFile::remove(joinedArchive(dataFolder));
    const fs::path ready = nativePath(readyFolder(dataFolder));
    const fs::path old = nativePath(oldFilesFolder(dataFolder));
    const fs::path replaced = nativePath(replacedFilesFolder(dataFolder));
    if (isThere(old)) {
        // Cut off while the old files were being moved out: they go back.
        if (const Result<> back = moveAllInto(old, nativePath(data)); !back)
            return leftWhereItIs(back.failure());
        removeTree(ready);
        return {};
    }
    if (isThere(replaced)) {
        // Cut off after the turning point: the rest of the restored files move in, and the
        // files they replaced go once every one is in.
        if (const Result<> in = moveAllInto(ready, nativePath(data)); !in)
            return leftWhereItIs(in.failure());
        removeTree(replaced);
        return {};
    }
    if (!QFileInfo(readyFolder(dataFolder)).isDir())
        return {};
    if (QFileInfo::exists(data)) {
        removeTree(ready);
        return {};
    }
    return renamePath(ready, nativePath(data));
}

} // namespace tolvane::backup
