#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>

namespace tolvane {

// Opens (creating the file when needed) the one connection "Tolvane" to the database in the
// data folder: WAL journal, a 5 s busy timeout so that several programs can share the file,
// synchronous FULL. The failure carries the database's words; no connection stays behind. A
// connection name other than "Tolvane" opens a further connection to the same file.
Result<QSqlDatabase> openDatabase(const QString &dataFolder,
                                  const QString &connectionName = QString());

// The open connection "Tolvane".
QSqlDatabase database();

// Closes and removes the connection "Tolvane" (or the one named).
void closeDatabase(const QString &connectionName = QString());

} // namespace tolvane
