#include "backup/core/DatabaseSnapshot.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QUuid>
#include <sqlite3.h>

namespace tolvane::backup {

bool isSqliteDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

bool snapshotDatabase(const QString &source, const QString &target)
{
    const QString name = QStringLiteral("packrest-") + QUuid::createUuid().toString();
    bool copied = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            const QVariant handle = db.driver()->handle();
            sqlite3 *from = handle.typeName() == QLatin1String("sqlite3*")
                                ? *static_cast<sqlite3 *const *>(handle.constData())
                                : nullptr;
            sqlite3 *to = nullptr;
            if (from && sqlite3_open(QFile::encodeName(target).constData(), &to) == SQLITE_OK) {
                // SQLite's online backup copies the pages in one step under one read
                // transaction: the copy is one committed state, the commits still in the -wal
                // file included, and takes no longer than reading the file.
                sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
                copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
                if (backup)
                    copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
            }
            sqlite3_close(to);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return copied;
}

} // namespace tolvane::backup
