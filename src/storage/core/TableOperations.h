#pragma once

#include "storage/core/Result.h"
#include "storage/core/TableDefinition.h"
#include "storage/core/TableEngine.h"

#include <QSqlDatabase>
#include <QString>

// The changes the table engine makes to the database file. A failure says what went wrong; a
// failed change leaves nothing of itself behind.
namespace tolvane::operations {

// Creates the table and its secondary indexes.
Result<> createTable(QSqlDatabase &db, const TableDefinition &table);

// Values of columns that the table's definition does not have, kept with each row's key.
struct KeptColumns
{
    QString table;
    QString sideTable; // "<table>__kept_<date><time>"
    QStringList columns;
    qint64 rows = 0;
};

// What a restructure set aside.
struct Restructure
{
    KeptRows keptRows;
    KeptColumns keptColumns;
};

// Rebuilds the table in the form of its definition. Every row keeps its key; values move to
// the column of the same name and are converted where that loses nothing. A row that cannot
// be stored under the new rules is kept, as it was, in the side table "<table>__kept_<time>"
// instead of being dropped; a column the definition does not have that holds values in some
// rows has those values kept with the rows' keys in a side table of the same kind. Keys are
// never reused: the key counter stays at least as high as before.
Result<Restructure> modifyTable(QSqlDatabase &db, const TableDefinition &table);

// Drops the stray and different secondary indexes of the table and creates the missing ones.
Result<> redoIndexes(QSqlDatabase &db, const TableDefinition &table);

// Copies the whole database to a new file in backupFolder ("tolvane-<time>.db"): through
// VACUUM INTO, or as a plain copy of the file when SQLite cannot read it whole. Returns the
// path of the new file; the failure says why no copy was made.
Result<QString> backupDatabase(QSqlDatabase &db, const QString &backupFolder);

} // namespace tolvane::operations
