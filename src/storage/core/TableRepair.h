#pragma once

#include "storage/core/LostPages.h"
#include "storage/core/Result.h"
#include "storage/core/TableDefinition.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The repair of a damaged table: the rows that can still be read, from its tree and from the
// file's pages, saved in a table of its name in the form the file had (a later restructure
// brings it into line with its definition).
namespace tolvane::operations {

// What a repair saved, and what it set aside.
struct Repair
{
    qint64 saved = 0;      // rows in the repaired table
    QString keptTable;     // the side table of the rows set aside, when there are any
    qint64 kept = 0;       // rows that may belong to another damaged table
    QStringList sharedWith; // those other tables
    // Rows found on a page under a key the table holds with other values: an older copy of
    // the row or the row itself, which nothing tells; the one the table's tree holds is kept.
    qint64 keyTaken = 0;
    // Rows on pages no tree leads to while an earlier repair's clean-up is owed.
    qint64 strays = 0;
    // The damaged table's pages could only be cut loose from the file: a clean-up is owed
    // (cleanUpOwed()) and the file is to be rebuilt before anything else is written to it.
    bool cutLoose = false;
};

// Repairs the table. A row keeps its key. Rows that could as well belong to another damaged
// table, and rows found under a key another row holds, go to the side table
// "<table>__kept_<date><time>" instead. The damaged table is dropped in the same transaction
// that saves the rows; when it cannot be (dropping walks its destroyed pages), it is taken out
// of the schema instead, and the same transaction records that the file owes a clean-up, so
// that its old pages cannot outlive the repair: rebuildDatabase() clears the record. In a file
// whose list of unused pages is broken nothing is written: the repaired database is built in a
// new file and put in place. The failure says why nothing was changed.
Result<Repair> repairTable(QSqlDatabase &db, const TableDefinition &table,
                           salvage::LostPages &lost);

// Whether the file records that a repair cut a table's pages loose and the file has not been
// rebuilt since.
bool cleanUpOwed(const QSqlDatabase &db);

} // namespace tolvane::operations
