#include "storage/core/ReadSnapshot.h"

#include "storage/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tolvane {

Result<std::unique_ptr<ReadSnapshot>> ReadSnapshot::take()
{
    const QSqlDatabase open = database();
    if (!open.isOpen())
        return DataError{
            DataError::Kind::Database, {}, {}, QStringLiteral("The database is not open")};
    Result<storage::ReadOnlyConnection> connection =
        storage::ReadOnlyConnection::open(open.databaseName());
    if (!connection)
        return connection.failure();
    return std::unique_ptr<ReadSnapshot>(new ReadSnapshot(std::move(*connection)));
}

Result<> ReadSnapshot::begin() const
{
    // BEGIN alone takes no snapshot; the first read does. The change counter (PRAGMA
    // data_version) moves with every commit of another connection, write-ahead log or not,
    // and is read inside the transaction, so it is the one of the state this read sees.
    QSqlQuery query(m_connection.database());
    if (!query.exec(QStringLiteral("BEGIN")) ||
        !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) ||
        !query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) {
        const DataError failed = statementError({}, query.lastError());
        query.finish();
        end();
        return failed;
    }
    const qint64 version = query.value(0).toLongLong();
    query.finish();
    if (m_version < 0)
        m_version = version;
    if (version == m_version)
        return {};
    end();
    return DataError{DataError::Kind::Changed,
                     {},
                     {},
                     QStringLiteral("The database has changed since it was first read")};
}

void ReadSnapshot::end() const
{
    // Ending a read transaction changes nothing, so its failure leaves nothing to undo: the
    // next BEGIN reports a connection still inside one.
    QSqlQuery(m_connection.database()).exec(QStringLiteral("COMMIT"));
}

} // namespace tolvane
