#pragma once

#include "storage/core/TableDefinition.h"
#include "storage/core/TableEngine.h"

#include <QSqlDatabase>
#include <QString>

// The changes the table engine makes to the database file. Each returns an empty text on
// success, else what went wrong; a failed change leaves nothing of itself behind.
namespace tolvane::operations {

// Creates the table and its secondary indexes.
QString createTable(QSqlDatabase &db, const TableDefinition &table);

// Rebuilds the table in the form of its definition. Every row keeps its key; values move to
// the column of the same name and are converted where that loses nothing. A row that cannot
// be stored under the new rules is kept, as it was, in the side table "<table>__kept_<time>"
// instead of being dropped; `kept` then says where and how many. Keys are never reused: the key
// counter stays at least as high as before.
QString modifyTable(QSqlDatabase &db, const TableDefinition &table, KeptRows *kept);

// Drops the stray and different secondary indexes of the table and creates the missing ones.
QString redoIndexes(QSqlDatabase &db, const TableDefinition &table);

// Rebuilds a corrupted table from the rows that can still be read, in the form the file had
// (a later restructure brings it into line with its definition). Sets needsVacuum when the
// damaged pages could only be cut loose from the file; vacuumDatabase() then gives them back.
QString repairTable(QSqlDatabase &db, const TableDefinition &table, bool *needsVacuum);

QString vacuumDatabase(QSqlDatabase &db);

// Copies the whole database to a new file in backupFolder ("tolvane-<time>.db"): through
// VACUUM INTO, or as a plain copy of the file when SQLite cannot read it whole.
QString backupDatabase(QSqlDatabase &db, const QString &backupFolder);

} // namespace tolvane::operations
