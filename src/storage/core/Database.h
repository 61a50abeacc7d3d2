#pragma once

#include <QSqlDatabase>
#include <QString>

namespace tolvane {

// Opens (creating the file when needed) the one connection "Tolvane" to the database in the
// data folder: WAL journal, a 5 s busy timeout so that several programs can share the file,
// synchronous NORMAL. Returns an invalid QSqlDatabase and sets error on failure. A connection
// name other than "Tolvane" opens a further connection to the same file.
QSqlDatabase openDatabase(const QString &dataFolder, QString *error = nullptr,
                          const QString &connectionName = QString());

// The open connection "Tolvane".
QSqlDatabase database();

// Closes and removes the connection "Tolvane" (or the one named).
void closeDatabase(const QString &connectionName = QString());

} // namespace tolvane
