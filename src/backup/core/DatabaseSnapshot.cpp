#include "backup/core/DatabaseSnapshot.h"

#include "backup/core/NativePath.h"
#include "backup/core/WithDetail.h"
#include "storage/core/ReadOnlyConnection.h"
#include "storage/core/ReadTransaction.h"
#include "storage/core/Storage.h"

#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace tolvane::backup {

namespace {

namespace fs = std::filesystem;

constexpr int pagesPerStep = 256;
const char *const journals[] = {"-wal", "-journal"};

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

// What the user is told when the database cannot be read, with the database's own words.
Failure unreadable(const BackupTexts &texts, const QByteArray &path, const QString &reason)
{
    return Failure::message(withDetail(
        texts.FileReadError, QStringLiteral("%1 (%2)").arg(QFile::decodeName(path), reason)));
}

// What the user is told when the snapshot cannot be written beside the archive.
Failure unwritable(const BackupTexts &texts, const QByteArray &target, bool full,
                   const QString &reason)
{
    const QString folder = QFileInfo(QFile::decodeName(target)).absolutePath();
    if (full)
        return Failure::message(withDetail(texts.DiskFull, folder));
    return Failure::message(
        withDetail(texts.ArchiveWriteError, QStringLiteral("%1 (%2)").arg(folder, reason)));
}

QString reasonOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// One read transaction over the whole copy: every step reads the same committed state, so a
// program writing meanwhile neither tears the copy nor restarts it.
Result<> holdRead(sqlite3 *db, const BackupTexts &texts, const QByteArray &path)
{
    if (const Result<> held = storage::holdReadTransaction(db); !held)
        return unreadable(texts, path, held.failure().text());
    return {};
}

// The private copy of a database from a read-only medium is opened for writing, so that the
// engine can take in the commits of its -wal.
Result<> openCopy(const QByteArray &copy, const BackupTexts &texts, const QByteArray &path,
                  Connection &connection)
{
    if (sqlite3_open_v2((QByteArray("file:") + copy.toPercentEncoding("/")).constData(),
                        &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return unreadable(texts, path, reasonOf(connection.db));
    sqlite3_busy_timeout(connection.db, storage::BusyTimeoutMs);
    return holdRead(connection.db, texts, path);
}

// A database on a read-only medium that cannot be opened there is read from a copy of it and
// its journals, so that the commits of a -wal without its -shm are not left out.
Result<> copyBeside(const QByteArray &source, const QByteArray &copy, const BackupTexts &texts)
{
    std::error_code error;
    fs::copy_file(nativePath(source), nativePath(copy), fs::copy_options::overwrite_existing,
                  error);
    for (const char *journal : journals) {
        const QByteArray from = source + journal;
        if (error || !fs::exists(nativePath(from), error))
            continue;
        fs::copy_file(nativePath(from), nativePath(copy + journal),
                      fs::copy_options::overwrite_existing, error);
    }
    if (!error)
        return {};
    return unwritable(texts, copy, error == std::errc::no_space_on_device,
                      QString::fromLocal8Bit(error.message()));
}

void removeCopy(const QByteArray &copy)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        ::unlink((copy + suffix).constData());
}

Result<SnapshotEnd> copyPages(sqlite3 *from, const QByteArray &source, const QByteArray &target,
                              const BackupTexts &texts,
                              const std::function<bool(int, int)> &progress)
{
    Connection to;
    if (sqlite3_open_v2(target.constData(), &to.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return unwritable(texts, target, false, reasonOf(to.db));
    sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from, "main");
    if (!backup)
        return unwritable(texts, target, false, reasonOf(to.db));
    for (;;) {
        const int step = sqlite3_backup_step(backup, pagesPerStep);
        if (step == SQLITE_DONE)
            break;
        if (step == SQLITE_BUSY || step == SQLITE_LOCKED) {
            sqlite3_sleep(10);
            continue;
        }
        if (step != SQLITE_OK) {
            sqlite3_backup_finish(backup);
            // The copy's side fails on writing (a full disk above all), the database's on
            // reading.
            if (step == SQLITE_FULL || sqlite3_errcode(to.db) != SQLITE_OK)
                return unwritable(texts, target, step == SQLITE_FULL,
                                  QString::fromUtf8(sqlite3_errstr(step)));
            return unreadable(texts, source, QString::fromUtf8(sqlite3_errstr(step)));
        }
        if (!progress(sqlite3_backup_pagecount(backup) - sqlite3_backup_remaining(backup),
                      sqlite3_backup_pagecount(backup))) {
            sqlite3_backup_finish(backup);
            return SnapshotEnd::Cancelled;
        }
    }
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        return unwritable(texts, target, sqlite3_errcode(to.db) == SQLITE_FULL, reasonOf(to.db));
    return SnapshotEnd::Copied;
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

Result<SnapshotEnd> snapshotDatabase(const QByteArray &source, const QByteArray &target,
                                     const BackupTexts &texts,
                                     const std::function<bool(int, int)> &progress)
{
    Result<> opened;
    {
        Result<storage::ReadOnlyConnection> connection =
            storage::ReadOnlyConnection::open(QFile::decodeName(source));
        if (!connection)
            opened = unreadable(texts, source, connection.failure().text());
        else if (opened = holdRead(connection->handle(), texts, source); opened)
            return copyPages(connection->handle(), source, target, texts, progress);
    }
    if (!onReadOnlyMedium(source))
        return opened.failure();
    Connection from;
    const QByteArray copy = target + "-source";
    Result<SnapshotEnd> result = opened.failure();
    if (const Result<> copied = copyBeside(source, copy, texts); !copied)
        result = copied.failure();
    else if (const Result<> reopened = openCopy(copy, texts, source, from); !reopened)
        result = reopened.failure();
    else
        result = copyPages(from.db, source, target, texts, progress);
    sqlite3_close(from.db);
    from.db = nullptr;
    removeCopy(copy);
    return result;
}

} // namespace tolvane::backup
