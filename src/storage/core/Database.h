#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace tolvane {

// Opens (creating the file when needed) the one connection "Tolvane" to the database in the
// data folder: WAL journal, a 5 s busy timeout so that several programs can share the file,
// synchronous FULL. The failure carries the database's words; no connection stays behind. A
// connection name other than "Tolvane" opens a further connection to the same file. A file that
// is no database opens all the same, so that the table check can say it cannot be read; a
// database that refuses the write-ahead journal or full synchronous writes is not opened, since
// its writes would not be safe from a crash.
Result<QSqlDatabase> openDatabase(const QString &dataFolder,
                                  const QString &connectionName = QString());

// The open connection "Tolvane", the program's own. A connection belongs to the thread that
// made it: a thread that reads meanwhile opens a storage::ReadOnlyConnection of its own and
// makes its tables for it.
QSqlDatabase database();

// Closes and removes the connection "Tolvane" (or the one named).
void closeDatabase(const QString &connectionName = QString());

namespace storage {
// A connection under this name to the database file (or "file:" URI) with the driver's options
// and the suite's busy timeout and text functions. The failure names `shownFile` with the
// database's words; a half-set-up connection is closed and removed.
Result<QSqlDatabase> openConnection(const QString &file, const QString &name,
                                    const QString &options, const QString &shownFile);
// Gives a connection the text functions the storage layer's conditions use.
bool addTextFunctions(const QSqlDatabase &db);
// The engine's own handle of an open connection; null for one that is not open.
sqlite3 *handleOf(const QSqlDatabase &db);
} // namespace storage

} // namespace tolvane
