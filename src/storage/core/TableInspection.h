#pragma once

#include "storage/core/Result.h"
#include "storage/core/TableDefinition.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// How a table in the database file stands against its definition. Reading only: nothing here
// changes the file.
namespace tolvane::inspection {

enum class TableState
{
    Matches,
    Missing,
    Corrupted,     // the table's pages fail the integrity check or cannot be read
    Different,     // columns, types, defaults or constraints differ from the definition
    IndexesDiffer, // a secondary index is missing, different or stray
};

// The table as the file holds it: its name as stored (the file may write it in another case)
// and its CREATE statement; an empty name when the file has no such table.
struct StoredTable
{
    QString name;
    QString sql;
};

// The failure carries the database's words when the file's schema cannot be read.
Result<StoredTable> storedTable(const QSqlDatabase &db, const QString &name);

// The secondary indexes of a stored table: name and CREATE statement of each.
QList<StoredTable> storedIndexes(const QSqlDatabase &db, const QString &tableName);

// True when the table and its indexes pass SQLite's integrity check.
bool passesIntegrityCheck(const QSqlDatabase &db, const QString &tableName);

// True when the whole file passes SQLite's quick check: one pass over every page, several
// times faster than checking each table, but blind to an index that disagrees with its table.
bool passesQuickCheck(const QSqlDatabase &db);

// Whether inspectTable runs the integrity check of the table: not needed when the whole file
// has just passed the quick check.
enum class PageCheck
{
    PerTable,
    FileAlreadyChecked,
};

// A CREATE statement without what does not change its meaning: the name before the column
// list (the file may write it in another case or quote it otherwise) and runs of blanks.
QString columnPart(const QString &createSql);

// Index statements compare without regard to case and blanks (the index keeps its name).
QString normalisedIndexSql(const QString &createSql);

// How the table stands; the failure, with the database's words, when the file's own schema
// cannot be read.
Result<TableState> inspectTable(const QSqlDatabase &db, const TableDefinition &table,
                                PageCheck pages = PageCheck::PerTable);

} // namespace tolvane::inspection
