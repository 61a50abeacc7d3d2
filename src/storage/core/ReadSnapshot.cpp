#include "storage/core/ReadSnapshot.h"

#include "storage/core/Database.h"
#include "storage/core/ReadTransaction.h"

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
    const Result<QSqlDatabase> db = openReadOnlyDatabase(open.databaseName(), name);
    if (!db)
        return db.failure();
    if (const Result<> held = storage::holdReadTransaction(storage::handleOf(*db)); !held)
        return held.failure();
    return snapshot;
}

ReadSnapshot::~ReadSnapshot()
{
    closeDatabase(m_name);
}

} // namespace tolvane
