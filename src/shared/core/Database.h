#pragma once

#include <QSqlDatabase>
#include <QString>

namespace tolvane {

// Opens (creating the file when needed) the one connection "Tolvane" to the database in the
// data folder: WAL journal, a 5 s busy timeout so that several programs can share the file,
// synchronous NORMAL. Returns an invalid QSqlDatabase and sets error on failure.
QSqlDatabase openDatabase(const QString &dataFolder, QString *error = nullptr);

// The open connection "Tolvane".
QSqlDatabase database();

// Closes and removes the connection "Tolvane".
void closeDatabase();

} // namespace tolvane
