#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace tolvane {

// Opens (creating the file when needed) the one connection "Tolvane" to the database in the
// data folder: WAL journal, a 5 s busy timeout so that several programs can share the file,
// synchronous FULL. The failure carries the database's words; no connection stays behind. A
// connection name other than "Tolvane" opens a further connection to the same file.
Result<QSqlDatabase> openDatabase(const QString &dataFolder,
                                  const QString &connectionName = QString());

// Opens a further, read-only connection under this name to the database file at the path: it
// can neither create nor change the file. The failure carries the database's words; no
// connection stays behind.
Result<QSqlDatabase> openReadOnlyDatabase(const QString &file, const QString &connectionName);

// The open connection "Tolvane", or the one this thread was given to use in its place.
QSqlDatabase database();

// Makes the named connection the one that database(), and so every table, uses on the calling
// thread; an empty name goes back to "Tolvane". A connection belongs to the thread that made
// it, so a thread that reads meanwhile needs one of its own.
void useConnectionOnThisThread(const QString &connectionName);
// The name given to useConnectionOnThisThread() on this thread; empty for "Tolvane".
QString connectionOnThisThread();

// While it lives, the calling thread uses the named connection; afterwards the one it used
// before.
class ConnectionOnThisThread
{
public:
    explicit ConnectionOnThisThread(const QString &connectionName);
    ~ConnectionOnThisThread();
    ConnectionOnThisThread(const ConnectionOnThisThread &) = delete;
    ConnectionOnThisThread &operator=(const ConnectionOnThisThread &) = delete;

private:
    QString m_previous;
};

// Closes and removes the connection "Tolvane" (or the one named).
void closeDatabase(const QString &connectionName = QString());

namespace storage {
// Gives a connection the text functions the storage layer's conditions use.
bool addTextFunctions(const QSqlDatabase &db);
// The engine's own handle of an open connection; null for one that is not open.
sqlite3 *handleOf(const QSqlDatabase &db);
} // namespace storage

} // namespace tolvane
