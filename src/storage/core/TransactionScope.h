#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>

namespace tolvane {

// One transaction around the writes of one user action on the connection "Tolvane" (or the
// one named): nothing of it stays unless commit() succeeds. A read-only connection is refused:
// the scope does not start. Destroying the scope without a commit (an early
// return, an exception) rolls everything back.
//
//     TransactionScope transaction;
//     if (!transaction)
//         return transaction.failure();
//     ... writes, returning their error on failure ...
//     return transaction.commit();
//
// Scopes nest by joining: a scope opened while another is open on the same connection becomes
// part of the outer one; each connection has a transaction of its own. An inner scope's commit()
// only reports success; when it ends without a commit, the outer transaction is spoilt and its
// commit() rolls back and fails, so that an operation which uses a scope of its own can be
// called inside a larger action.
//
// The transaction takes the write lock when it starts (BEGIN IMMEDIATE, waiting as long as
// the connection's busy timeout), so another program never finds it half written. Hold no
// scope open across a dialog, and read grids again after the commit, not inside the scope.
class TransactionScope
{
public:
    TransactionScope();
    explicit TransactionScope(const QSqlDatabase &connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // Whether the transaction started; failure() says why not.
    bool ok() const { return m_started.ok(); }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const { return m_started.failure(); }

    // Makes the writes permanent (the outermost scope) and ends the scope. Fails, after
    // rolling back, when the commit is refused or an inner scope ended without a commit.
    Result<> commit();
    // Undoes the writes now (the outermost scope), or spoils the outer transaction.
    void rollback();

private:
    void end(bool committed);

    QSqlDatabase m_db;
    QString m_connection;
    Result<> m_started;
    bool m_outermost = false;
    bool m_open = false;
};

} // namespace tolvane
