#include "storage/core/TransactionScope.h"

#include "storage/core/Database.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>
#include <sqlite3.h>

namespace tolvane {

namespace {

// The open transaction of each connection, by its name. A connection belongs to one thread,
// so the state of one is only ever touched there; the table of them is each thread's own.
struct OpenTransaction
{
    int depth = 0;
    bool spoilt = false;
};

OpenTransaction &openTransaction(const QString &connection)
{
    thread_local QHash<QString, OpenTransaction> states;
    return states[connection];
}

Result<> execute(const QSqlDatabase &db, const char *statement)
{
    QSqlQuery query(db);
    if (!query.exec(QLatin1StringView(statement)))
        return statementError({}, query.lastError());
    return {};
}

} // namespace

TransactionScope::TransactionScope() : TransactionScope(database()) {}

TransactionScope::TransactionScope(const QSqlDatabase &connection)
    : m_db(connection), m_connection(connection.connectionName())
{
    sqlite3 *handle = storage::handleOf(m_db);
    if (!handle) {
        m_started = DataError{
            DataError::Kind::Database, {}, {}, QStringLiteral("The database is not open")};
        return;
    }
    if (sqlite3_db_readonly(handle, "main") != 0) {
        m_started = DataError{DataError::Kind::Database,
                              {},
                              {},
                              QStringLiteral("The connection %1 only reads: nothing can be "
                                             "written through it")
                                  .arg(m_connection)};
        return;
    }
    OpenTransaction &state = openTransaction(m_connection);
    if (state.depth == 0) {
        m_started = execute(m_db, "BEGIN IMMEDIATE");
        if (!m_started)
            return;
        state.spoilt = false;
        m_outermost = true;
    }
    ++state.depth;
    m_open = true;
}

TransactionScope::~TransactionScope()
{
    if (m_open)
        rollback();
}

void TransactionScope::end(bool committed)
{
    OpenTransaction &state = openTransaction(m_connection);
    --state.depth;
    m_open = false;
    if (!committed)
        state.spoilt = true;
}

Result<> TransactionScope::commit()
{
    if (!m_open) {
        return DataError{
            DataError::Kind::Database, {}, {}, QStringLiteral("The transaction is no longer open")};
    }
    if (!m_outermost) {
        end(true);
        return {};
    }
    if (openTransaction(m_connection).spoilt) {
        rollback();
        return DataError{DataError::Kind::Database,
                         {},
                         {},
                         QStringLiteral("A part of the transaction failed; nothing was written")};
    }
    const Result<> committed = execute(m_db, "COMMIT");
    if (!committed) {
        rollback();
        return committed;
    }
    end(true);
    return {};
}

void TransactionScope::rollback()
{
    if (!m_open)
        return;
    // A refused ROLLBACK has no caller to go back to (it runs from the destructor too): it is
    // reported loudly, since a connection left inside the transaction would keep every later
    // write from being stored.
    if (m_outermost) {
        if (const Result<> undone = execute(m_db, "ROLLBACK"); !undone)
            qWarning() << "TransactionScope: the rollback was refused:" << undone.failure().text();
    }
    end(false);
}

} // namespace tolvane
