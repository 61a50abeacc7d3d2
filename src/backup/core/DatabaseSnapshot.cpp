#include "backup/core/DatabaseSnapshot.h"

#include <QFile>
#include <sqlite3.h>

namespace tolvane::backup {

namespace {

struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

} // namespace

bool isSqliteDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

bool snapshotDatabase(const QString &source, const QString &target)
{
    Connection from;
    Connection to;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from.db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK ||
        sqlite3_open_v2(QFile::encodeName(target).constData(), &to.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // A writer holds its lock only for a moment in WAL mode; wait for it as the programs do.
    sqlite3_busy_timeout(from.db, 5000);
    sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main");
    if (!backup)
        return false;
    // All pages in one step, so that the copy is taken under one read transaction.
    int step = sqlite3_backup_step(backup, -1);
    for (int attempt = 0; (step == SQLITE_BUSY || step == SQLITE_LOCKED) && attempt < 100;
         ++attempt) {
        sqlite3_sleep(50);
        step = sqlite3_backup_step(backup, -1);
    }
    const int finish = sqlite3_backup_finish(backup);
    return step == SQLITE_DONE && finish == SQLITE_OK;
}

} // namespace tolvane::backup
