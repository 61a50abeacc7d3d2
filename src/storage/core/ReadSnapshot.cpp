#include "storage/core/ReadSnapshot.h"

#include "storage/core/Database.h"
#include "storage/core/ReadTransaction.h"

#include <QSqlError>
#include <atomic>

namespace tolvane {

Result<std::unique_ptr<ReadSnapshot>> ReadSnapshot::take()
{
    const QSqlDatabase open = database();
    if (!open.isOpen())
        return DataError{
            DataError::Kind::Database, {}, {}, QStringLiteral("The database is not open")};
    static std::atomic<int> taken = 0;
    const QString name = QStringLiteral("Tolvane snapshot %1").arg(++taken);
    std::unique_ptr<ReadSnapshot> snapshot(new ReadSnapshot(name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(open.databaseName());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return DataError{DataError::Kind::Database, {}, {}, db.lastError().text()};
    if (!storage::addTextFunctions(db))
        return DataError{DataError::Kind::Database,
                         {},
                         {},
                         QStringLiteral("The database's text functions cannot be added")};
    if (const Result<> held = storage::holdReadTransaction(storage::handleOf(db)); !held)
        return held.failure();
    return snapshot;
}

ReadSnapshot::~ReadSnapshot()
{
    closeDatabase(m_name);
}

ReadSnapshot::Through::Through(const QString &name) : m_previous(connectionOnThisThread())
{
    useConnectionOnThisThread(name);
}

ReadSnapshot::Through::~Through()
{
    useConnectionOnThisThread(m_previous);
}

} // namespace tolvane
