#include "storage/core/TransactionScope.h"

#include "storage/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>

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

DbResult execute(const char *statement)
{
    QSqlQuery query(database());
    if (!query.exec(QLatin1StringView(statement)))
        return DbError{DbError::Kind::Database, {}, {}, query.lastError().text()};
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

DbResult TransactionScope::commit()
{
    if (!m_open) {
        return DbError{
            DbError::Kind::Database, {}, {}, QStringLiteral("The transaction is no longer open")};
    }
    if (!m_outermost) {
        end(true);
        return {};
    }
    if (openTransaction().spoilt) {
        rollback();
        return DbError{DbError::Kind::Database,
                       {},
                       {},
                       QStringLiteral("A part of the transaction failed; nothing was written")};
    }
    const DbResult committed = execute("COMMIT");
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
    if (m_outermost)
        execute("ROLLBACK");
    end(false);
}

} // namespace tolvane
