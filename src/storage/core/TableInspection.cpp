/*
 * Reads a file's table and index statements from sqlite_master and judges one table at a time
 * against its definition. StoredSchema::read() makes the single pass over the schema;
 * inspectTable() then looks the table up there, compares its statement and its indexes with the
 * SQL the storage layer would write today, and touches the file again only for the per-table
 * integrity check. Both sides of a comparison go through the same normalising function, so a
 * change to one of those changes what counts as different.
 */
#include "storage/core/TableInspection.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <cstring>
#include <sqlite3.h>

namespace tolvane::inspection {

namespace {

QString collapseBlanks(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString result = text;
    result.replace(blanks, QStringLiteral(" "));
    return result.trimmed();
}

// Compares the two sets of statements as sorted lists, so the order of creation does not matter
// but a surplus index does: expected A, B equals stored B, A and differs from stored A, B, C.
bool indexesMatch(const StoredSchema &schema, const TableDefinition &table,
                  const QString &storedName)
{
    QStringList expected;
    for (const QString &statement : storage::createIndexSql(table))
        expected << normalisedIndexSql(statement);
    QStringList stored;
    for (const StoredTable &index : schema.indexes(storedName))
        stored << normalisedIndexSql(index.sql);
    expected.sort();
    stored.sort();
    return expected == stored;
}

} // namespace

Result<StoredTable> storedTable(const QSqlDatabase &db, const QString &name)
{
    const auto unreadable = [](const QSqlQuery &query) {
        return DataError{DataError::Kind::Database, {}, {}, query.lastError().text()};
    };
    QSqlQuery query(db);
    // A statement the file refuses to prepare (a folder where no journal can be made) keeps
    // the engine's own reason: run unprepared, the driver would only count parameters.
    if (!query.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                      "AND name = :name COLLATE NOCASE")))
        return unreadable(query);
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec())
        return unreadable(query);
    // No row is an answer, not a failure: the empty name tells the caller that the table does not
    // exist.
    if (!query.next())
        return StoredTable();
    return StoredTable{query.value(0).toString(), query.value(1).toString()};
}

QList<StoredTable> storedIndexes(const QSqlDatabase &db, const QString &tableName)
{
    QSqlQuery query(db);
    // Indexes SQLite makes for itself (a UNIQUE or PRIMARY KEY constraint) have no statement.
    query.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                 "tbl_name = :table COLLATE NOCASE AND sql IS NOT NULL"));
    query.bindValue(QStringLiteral(":table"), tableName);
    QList<StoredTable> indexes;
    if (query.exec()) {
        while (query.next())
            indexes.append({query.value(0).toString(), query.value(1).toString()});
    }
    return indexes;
}

Result<StoredSchema> StoredSchema::read(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Prepared first for the same reason as in storedTable(). Indexes SQLite makes for itself
    // have no statement.
    if (!query.prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                      "WHERE type = 'table' OR (type = 'index' AND sql IS NOT "
                                      "NULL)")) ||
        !query.exec())
        return DataError{DataError::Kind::Database, {}, {}, query.lastError().text()};
    StoredSchema schema;
    while (query.next()) {
        const StoredTable entry{query.value(1).toString(), query.value(3).toString()};
        // Indexes are filed under the table they belong to (tbl_name), not under their own name,
        // since indexes() asks by table.
        if (query.value(0).toString() == QLatin1StringView("table"))
            schema.m_tables.insert(storage::nocaseFolded(entry.name), entry);
        else
            schema.m_indexes[storage::nocaseFolded(query.value(2).toString())].append(entry);
    }
    // next() also returns false when reading breaks off, and a schema cut short would make
    // existing tables look missing.
    if (query.lastError().isValid())
        return DataError{DataError::Kind::Database, {}, {}, query.lastError().text()};
    return schema;
}

StoredTable StoredSchema::table(const QString &name) const
{
    return m_tables.value(storage::nocaseFolded(name));
}

QList<StoredTable> StoredSchema::indexes(const QString &tableName) const
{
    return m_indexes.value(storage::nocaseFolded(tableName));
}

bool checkReportsOk(sqlite3 *db, const char *pragma)
{
    sqlite3_stmt *check = nullptr;
    // After a failed prepare there is no statement to finalise, so returning here leaks nothing.
    if (!db || sqlite3_prepare_v2(db, pragma, -1, &check, nullptr) != SQLITE_OK)
        return false;
    int rows = 0;
    bool ok = true;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(check)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(check, 0));
        ok = ok && text && std::strcmp(text, "ok") == 0;
        ++rows;
    }
    sqlite3_finalize(check);
    // A pass needs all three: the steps ran to the end, there was exactly one row, and it read
    // "ok". A read error midway or a list of problems therefore counts as failure.
    return step == SQLITE_DONE && rows == 1 && ok;
}

bool passesIntegrityCheck(const QSqlDatabase &db, const QString &tableName)
{
    // A pragma takes no bound values; the name is quoted as an identifier.
    return checkReportsOk(storage::handleOf(db), QStringLiteral("PRAGMA integrity_check(%1)")
                                                     .arg(storage::quote(tableName))
                                                     .toUtf8()
                                                     .constData());
}

bool passesQuickCheck(const QSqlDatabase &db)
{
    return checkReportsOk(storage::handleOf(db), "PRAGMA quick_check");
}

// For example, CREATE TABLE "T" (a  INTEGER) becomes (a INTEGER). Case is kept, so integer and
// INTEGER count as different; a statement without a parenthesis is compared whole.
QString columnPart(const QString &createSql)
{
    const qsizetype open = createSql.indexOf(u'(');
    return open < 0 ? collapseBlanks(createSql) : collapseBlanks(createSql.mid(open));
}

QString normalisedIndexSql(const QString &createSql)
{
    return collapseBlanks(createSql).toLower();
}

// The first finding decides, so a table that differs in both columns and indexes is reported as
// Different. From the first lookup on, the name as stored is used, not the definition's spelling.
TableState inspectTable(const QSqlDatabase &db, const StoredSchema &schema,
                        const TableDefinition &table, PageCheck pages)
{
    const StoredTable stored = schema.table(table.sqlName());
    if (stored.name.isEmpty())
        return TableState::Missing;
    if (pages == PageCheck::PerTable && !passesIntegrityCheck(db, stored.name))
        return TableState::Corrupted;
    if (columnPart(stored.sql) != columnPart(storage::createTableSql(table)))
        return TableState::Different;
    if (!indexesMatch(schema, table, stored.name))
        return TableState::IndexesDiffer;
    return TableState::Matches;
}

} // namespace tolvane::inspection
