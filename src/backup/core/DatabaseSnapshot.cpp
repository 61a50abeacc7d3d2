#include "backup/core/DatabaseSnapshot.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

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
            // VACUUM INTO reads the whole database under one read transaction, so the copy
            // is one committed state, the commits still in the -wal file included.
            QSqlQuery query(db);
            copied = query.prepare(QStringLiteral("VACUUM INTO ?"));
            query.addBindValue(target);
            copied = copied && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return copied;
}

} // namespace tolvane::backup
