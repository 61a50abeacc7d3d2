#include "storage/core/TransactionScope.h"

#include "storage/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace tolvane {

namespace {

// The transaction of the connection: all programs work on the user-interface thread, so one
// state is enough.
struct OpenTransaction
{
    int depth = 0;
    bool spoilt = false;
};

OpenTransaction &openTransaction()
{
    static OpenTransaction state;
    return state;
}

Result<> execute(const char *statement)
{
    QSqlQuery query(database());
    if (!query.exec(QLatin1StringView(statement)))
        return DataError{DataError::Kind::Database, {}, {}, query.lastError().text()};
    return {};
}

} // namespace

TransactionScope::TransactionScope()
{
    OpenTransaction &state = openTransaction();
    if (state.depth == 0) {
        m_started = execute("BEGIN IMMEDIATE");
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
    OpenTransaction &state = openTransaction();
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
    if (openTransaction().spoilt) {
        rollback();
        return DataError{DataError::Kind::Database,
                         {},
                         {},
                         QStringLiteral("A part of the transaction failed; nothing was written")};
    }
    const Result<> committed = execute("COMMIT");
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
        if (const Result<> undone = execute("ROLLBACK"); !undone)
            qWarning() << "TransactionScope: the rollback was refused:" << undone.failure().text();
    }
    end(false);
}

} // namespace tolvane
