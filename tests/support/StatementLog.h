#pragma once

#include <QStringList>

struct sqlite3;

namespace tolvane::test {

// Every statement run while it lives, as written (values unbound) and in the order run: on the
// program's connection, and on every connection opened meanwhile, such as a report's read
// snapshot.
class StatementLog
{
public:
    StatementLog();
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    const QStringList &statements() const { return m_statements; }

private:
    static void trace(sqlite3 *connection);
    static int traceNewConnection(sqlite3 *connection, const char **, const void *);
    static int traced(unsigned, void *log, void *statement, void *);

    static inline StatementLog *s_log = nullptr;
    QStringList m_statements;
};

} // namespace tolvane::test
