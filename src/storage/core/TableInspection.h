#pragma once

#include "storage/core/Result.h"
#include "storage/core/TableDefinition.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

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

// The file's schema as read in one pass, so that every table is inspected without a query of
// its own: each table's name and statement, and the statements of its secondary indexes.
class StoredSchema
{
public:
    // The failure carries the database's words when the file's schema cannot be read.
    static Result<StoredSchema> read(const QSqlDatabase &db);

    // As storedTable(): the name found without regard to case.
    StoredTable table(const QString &name) const;
    // As storedIndexes().
    QList<StoredTable> indexes(const QString &tableName) const;

private:
    QHash<QString, StoredTable> m_tables;         // by name, folded as SQLite folds names
    QHash<QString, QList<StoredTable>> m_indexes; // by table name, folded likewise
};

// True when the check pragma reports nothing but "ok" on the connection; false when it reports
// a problem or cannot run. It asks the engine directly and touches no Qt object, so that the
// check begun before a program's application object can use it too.
bool checkReportsOk(sqlite3 *db, const char *pragma);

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

// How the table stands in the file whose schema was read into `schema`.
TableState inspectTable(const QSqlDatabase &db, const StoredSchema &schema,
                        const TableDefinition &table, PageCheck pages);

} // namespace tolvane::inspection
