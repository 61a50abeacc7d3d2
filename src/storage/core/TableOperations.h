#pragma once

#include "storage/core/LostPages.h"
#include "storage/core/Result.h"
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

// What a repair saved.
struct Repair
{
    QString error;
    qint64 saved = 0;      // rows in the repaired table
    qint64 renumbered = 0; // of those, rows found on a page under a key another row holds
    QString keptTable;     // where rows that may belong to another damaged table were put
    qint64 kept = 0;
    QStringList sharedWith; // those other tables
    bool needsVacuum = false;
};

// Rebuilds a corrupted table from the rows that can still be read, in the form the file had
// (a later restructure brings it into line with its definition): the rows its tree still
// reaches, and the rows on the pages the scan of the file gave to it. A row keeps its key
// unless another row holds it; rows that could as well belong to another damaged table go to
// the side table "<table>__kept_<time>" instead. Sets needsVacuum when the damaged pages could
// only be cut loose from the file; vacuumDatabase() then gives them back.
Repair repairTable(QSqlDatabase &db, const TableDefinition &table, salvage::LostPages &lost);

QString vacuumDatabase(QSqlDatabase &db);

// Copies the whole database to a new file in backupFolder ("tolvane-<time>.db"): through
// VACUUM INTO, or as a plain copy of the file when SQLite cannot read it whole. Returns the
// path of the new file; the failure says why no copy was made.
Result<QString> backupDatabase(QSqlDatabase &db, const QString &backupFolder);

} // namespace tolvane::operations
