#include "storage/core/Database.h"

#include "storage/core/Storage.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace tolvane {

QSqlDatabase openDatabase(const QString &dataFolder, QString *error, const QString &connectionName)
{
    const QString name =
        connectionName.isEmpty() ? QString::fromLatin1(storage::ConnectionName) : connectionName;
    if (QSqlDatabase::contains(name))
        closeDatabase(name);
    QDir().mkpath(dataFolder);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QDir(dataFolder).filePath(QLatin1StringView(storage::DatabaseFileName)));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return {};
    }
    QSqlQuery pragma(db);
    for (const char *statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF"}) {
        if (!pragma.exec(QLatin1StringView(statement))) {
            if (error)
                *error = pragma.lastError().text();
        }
    }
    return db;
}

QSqlDatabase database()
{
    return QSqlDatabase::database(QLatin1StringView(storage::ConnectionName), false);
}

void closeDatabase(const QString &connectionName)
{
    const QString name =
        connectionName.isEmpty() ? QString::fromLatin1(storage::ConnectionName) : connectionName;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace tolvane
