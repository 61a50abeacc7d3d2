#include "backup/core/DatabaseSnapshot.h"

#include "storage/core/ReadOnlyConnection.h"
#include "storage/core/ReadTransaction.h"

#include <QFile>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace tolvane::backup {

namespace {

constexpr int pagesPerStep = 256;

bool onReadOnlyMedium(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    return ::access(folder.constData(), W_OK) != 0;
}

struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// On a read-only medium a write-ahead database whose -shm file is missing cannot be opened for
// reading either, unless it is taken as immutable.
std::optional<storage::ReadOnlyConnection> openReadOnly(const QByteArray &path,
                                                        storage::FileAccess access)
{
    Result<storage::ReadOnlyConnection> connection =
        storage::ReadOnlyConnection::open(QFile::decodeName(path), access);
    // One read transaction over the whole copy: every step reads the same committed state,
    // so a program writing meanwhile neither tears the copy nor restarts it.
    if (!connection || !storage::holdReadTransaction(connection->handle()))
        return std::nullopt;
    return std::move(*connection);
}

SnapshotEnd copyPages(sqlite3 *from, const QByteArray &target,
                      const std::function<bool(int, int)> &progress)
{
    Connection to;
    if (sqlite3_open_v2(target.constData(), &to.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return SnapshotEnd::Failed;
    sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from, "main");
    if (!backup)
        return SnapshotEnd::Failed;
    SnapshotEnd end = SnapshotEnd::Copied;
    for (;;) {
        const int step = sqlite3_backup_step(backup, pagesPerStep);
        if (step == SQLITE_DONE)
            break;
        if (step == SQLITE_BUSY || step == SQLITE_LOCKED) {
            sqlite3_sleep(10);
            continue;
        }
        if (step != SQLITE_OK) {
            end = SnapshotEnd::Failed;
            break;
        }
        if (!progress(sqlite3_backup_pagecount(backup) - sqlite3_backup_remaining(backup),
                      sqlite3_backup_pagecount(backup))) {
            end = SnapshotEnd::Cancelled;
            break;
        }
    }
    if (sqlite3_backup_finish(backup) != SQLITE_OK && end == SnapshotEnd::Copied)
        end = SnapshotEnd::Failed;
    return end;
}

} // namespace

bool isSqliteDatabase(const QByteArray &path)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char header[16];
    const bool database = ::read(file, header, sizeof header) == sizeof header &&
                          QByteArray(header, sizeof header) == QByteArray("SQLite format 3", 16);
    ::close(file);
    return database;
}

SnapshotEnd snapshotDatabase(const QByteArray &source, const QByteArray &target,
                             const std::function<bool(int, int)> &progress)
{
    std::optional<storage::ReadOnlyConnection> from =
        openReadOnly(source, storage::FileAccess::Shared);
    if (!from && onReadOnlyMedium(source))
        from = openReadOnly(source, storage::FileAccess::Immutable);
    if (!from)
        return SnapshotEnd::Failed;
    return copyPages(from->handle(), target, progress);
}

} // namespace tolvane::backup
