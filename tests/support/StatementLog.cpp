/*
 * Records SQL through SQLite's trace hook. The constructor hooks the open connection and registers
 * an automatic extension that hooks connections opened later; both pass the current log as the
 * callback's context. That log is a single static pointer, so one log can be active at a time.
 */
#include "support/StatementLog.h"

#include "storage/core/Database.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace tolvane::test {

namespace {

sqlite3 *connectionHandle()
{
    const QVariant handle = database().driver()->handle();
    // The variant holds the sqlite3 pointer itself, so its data is a pointer to that pointer.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

StatementLog::StatementLog()
{
    // Set before tracing starts, because trace() hands this pointer to SQLite.
    s_log = this;
    trace(connectionHandle());
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceNewConnection));
}

StatementLog::~StatementLog()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceNewConnection));
    sqlite3_trace_v2(connectionHandle(), 0, nullptr, nullptr);
    s_log = nullptr;
}

void StatementLog::trace(sqlite3 *connection)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &traced, s_log);
}

int StatementLog::traceNewConnection(sqlite3 *connection, const char **, const void *)
{
    trace(connection);
    return SQLITE_OK;
}

int StatementLog::traced(unsigned, void *log, void *statement, void *)
{
    if (const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
        static_cast<StatementLog *>(log)->m_statements.append(QString::fromUtf8(sql));
    return 0;
}

} // namespace tolvane::test
