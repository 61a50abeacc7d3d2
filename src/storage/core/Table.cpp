/*
 * Reads and writes the rows of one table, turning a Select or a Row into SQL and handing back
 * typed values or a DataError. Reads of rows go through readFields(), which joins the conditions
 * and order from TableStatements and converts each column with fromStored(); a posted row passes
 * checkRow() and toStored() before it is written. All statements are executed by run() on prepared
 * queries that a cache keeps, so each must be finished once its result is read. A Table itself
 * holds just its definition, its name and perhaps a connection's name, and its methods change none
 * of them.
 */
#include "storage/core/Table.h"

#include "storage/core/Database.h"
#include "storage/core/PreparedStatements.h"
#include "storage/core/Storage.h"
#include "storage/core/TableStatements.h"
#include "storage/core/TransactionScope.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <numeric>

namespace tolvane {

namespace {

// Must be called before the query is finished, because finish() can clear the last error.
DataError databaseError(const QString &table, const QSqlQuery &query)
{
    return statementError(table, query.lastError());
}

// Runs one statement on the connection, prepared once and kept for the next run with new
// values. The statement stays the cache's: read what it gave, then finish() it.
Result<QSqlQuery *> run(const QSqlDatabase &db, const QString &table, const QString &sql,
                        const QVariantList &values)
{
    // A statement that cannot be prepared is reported in the same kind of error as one that fails
    // when run, so callers have one failure to handle.
    const Result<QSqlQuery *> prepared = storage::preparedStatement(db, sql);
    if (!prepared)
        return DataError{DataError::Kind::Database, table, {}, prepared.failure().text()};
    QSqlQuery *query = *prepared;
    // Values are bound by position: the list must follow the order of the question marks in the
    // SQL.
    for (qsizetype i = 0; i < values.size(); ++i)
        query->bindValue(int(i), values[i]);
    if (!query->exec()) {
        // The error is copied before finish() and the query is finished even on failure, so that
        // the cached statement is left ready for its next run.
        const DataError failed = databaseError(table, *query);
        query->finish();
        return failed;
    }
    return query;
}

// Runs a statement that ends with the select's conditions; the values given are bound before
// those of the conditions.
Result<QSqlQuery *> runWhere(const QSqlDatabase &db, const TableDefinition &table,
                             const QString &statement, const QVariantList &values,
                             const Select &select)
{
    const auto where = TableStatements(table).where(select);
    if (!where)
        return where.failure();
    // The given values go first because their question marks stand earlier in the text, as in the
    // SET part of the UPDATE that add() builds.
    return run(db, table.sqlName(), statement + where->sql, values + where->values);
}

// Finishes a statement whose rows were read: a failure met while stepping through them, with
// the database's words, or success.
Result<> finishReading(const QString &table, QSqlQuery &query)
{
    // next() answers false both at the end of the rows and on a failure, so only the last error
    // tells a complete read from one that broke off.
    const bool failed = query.lastError().isValid();
    const DataError error = failed ? databaseError(table, query) : DataError{};
    query.finish();
    if (failed)
        return error;
    return {};
}

// What a write changed, the statement finished.
int rowsAffected(QSqlQuery *query)
{
    // The count must be taken first: a query that is finished is no longer active and answers -1.
    const int affected = query->numRowsAffected();
    query->finish();
    return affected;
}

// The checked value compared with a minimum or maximum: text as text, the rest as numbers.
int compareWithCheck(const QVariant &stored, const CheckValue &limit)
{
    // Text is compared by character code, with case. Stored dates put the year first, so their
    // text order is the order in time: "2024-02-01" comes before "2024-10-01".
    if (limit.kind == CheckValue::Kind::Text)
        return stored.toString().compare(limit.textValue);
    const double value = stored.toDouble();
    return value < limit.numberValue ? -1 : (value > limit.numberValue ? 1 : 0);
}

QString limitText(const CheckValue &limit)
{
    return limit.kind == CheckValue::Kind::Text ? limit.textValue
                                                : QString::number(limit.numberValue);
}

// The definition's validity checks, as the table's own constraints apply them, so that a
// refusal can name its field before anything is written.
Result<> checkRow(const TableDefinition &table, const Row &row)
{
    // Each value is tested in its stored form, so the test sees what would be written: an empty
    // text in a required Alpha field is already null here. The first check that fails ends the
    // loop, and fields the row did not change are tested too. Field numbers in a check count from
    // 1.
    for (const CheckDefinition &check : table.checks) {
        const FieldDefinition &field = table.fields[check.field - 1];
        const QVariant stored = storage::toStored(field, row.at(check.field - 1));
        if (check.required && stored.isNull()) {
            return DataError{DataError::Kind::Required, table.sqlName(), field.name,
                             QStringLiteral("%1 is required").arg(field.name)};
        }
        // An empty field that is not required passes its limits, as NULL does in the table's
        // constraints.
        if (stored.isNull())
            continue;
        if (check.minimum && compareWithCheck(stored, *check.minimum) < 0) {
            return DataError{DataError::Kind::Minimum, table.sqlName(), field.name,
                             QStringLiteral("%1 is below its minimum %2")
                                 .arg(field.name, limitText(*check.minimum))};
        }
        if (check.maximum && compareWithCheck(stored, *check.maximum) > 0) {
            return DataError{DataError::Kind::Maximum, table.sqlName(), field.name,
                             QStringLiteral("%1 is above its maximum %2")
                                 .arg(field.name, limitText(*check.maximum))};
        }
    }
    return {};
}

} // namespace

// The definition is held by address, not copied, so it must live as long as this object.
Table::Table(TableId table) : m_table(&table.definition()), m_name(table.name().toString()) {}

// A name that is not found leaves the definition null. Construction does not fail; the methods
// that need the definition test for it and return the UnknownTable error with the name as it was
// given.
Table::Table(QStringView name) : m_table(findTable(name)), m_name(name.toString()) {}

Table::Table(TableId table, const storage::ReadOnlyConnection &connection)
    : m_table(&table.definition()), m_name(table.name().toString()), m_connection(connection.name())
{
}

QSqlDatabase Table::connection() const
{
    // The connection is looked up by name at each use, so it must still be registered then. The
    // false argument keeps Qt from opening it if it is closed.
    return m_connection.isEmpty() ? database() : QSqlDatabase::database(m_connection, false);
}

QString Table::name() const
{
    return m_table ? m_table->sqlName() : m_name;
}

static DataError unknownTable(const QString &name)
{
    return {
        DataError::Kind::UnknownTable, name, {}, QStringLiteral("There is no table %1").arg(name)};
}

Result<> Table::check() const
{
    if (!m_table)
        return unknownTable(m_name);
    // The definition is known to the program; this asks whether the file holds the table as well.
    // NOCASE is needed because SQLite treats table names without regard to case while
    // sqlite_master keeps them as they were created.
    const Result<QSqlQuery *> ran = run(connection(), name(),
                                        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = "
                                                       "'table' AND name = ? COLLATE NOCASE"),
                                        {m_table->sqlName()});
    if (!ran)
        return ran.failure();
    const bool present = (*ran)->next();
    (*ran)->finish();
    if (!present) {
        return DataError{DataError::Kind::UnknownTable,
                         name(),
                         {},
                         QStringLiteral("The database has no table %1").arg(name())};
    }
    return {};
}

Row Table::newRow() const
{
    if (!m_table)
        return {};
    // Fields without a default are loaded as null. post() later writes all fields of a new row but
    // its key, so the defaults take effect through the row and not through the column's DEFAULT.
    Row row(*m_table);
    for (qsizetype i = 0; i < m_table->fields.size(); ++i) {
        const FieldDefinition &field = m_table->fields[i];
        row.load(int(i), storage::defaultValue(field, m_table->checkOn(int(i + 1))));
    }
    return row;
}

// Which rows of the select's order are read: up to limit rows (all when limit is 0) from the
// 0-based position offset, in the order or reversed.
struct Span
{
    int limit = 0;
    bool reversed = false;
    // Counts only together with a limit above 0; without one readFields() leaves both out of the
    // statement.
    int offset = 0;
};

// Runs the select over the given fields (indexes into the definition), with an extra condition,
// over the span's rows, handing each row's values, as the program holds them, to take. The
// list handed over is the same one each time: take moves out what it keeps, so that reading
// many rows allocates nothing a row for the list itself.
static Result<> readFields(const QSqlDatabase &db, const TableDefinition &table,
                           const Select &select, const Statement &extra, Span span,
                           const QList<int> &fields,
                           const std::function<void(QVariantList &)> &take)
{
    const TableStatements statements(table);
    auto where = statements.where(select);
    if (!where)
        return where.failure();
    const auto order = statements.orderBy(select, span.reversed);
    if (!order)
        return order.failure();
    // The extra condition is joined with a plain AND, so one that contains an OR at its top level
    // has to come in brackets. Its values follow those of the select, in step with the text.
    if (!extra.sql.isEmpty()) {
        where->sql += (where->sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                      extra.sql;
        where->values += extra.values;
    }
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(statements.columns(fields), statements.table()) +
        where->sql + *order;
    // Limit and offset are bound rather than written out, so that the SQL text stays the same from
    // page to page and the prepared statement can be used again. They stand last in the text and
    // so last in the values.
    if (span.limit > 0) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        where->values << span.limit << span.offset;
    }
    const Result<QSqlQuery *> ran = run(db, table.sqlName(), sql, where->values);
    if (!ran)
        return ran.failure();
    QSqlQuery &query = **ran;
    QVariantList values(fields.size());
    while (query.next()) {
        // Two numberings meet here: i is the column's place in the SELECT, fields[i] its place in
        // the definition. With fields {4, 1}, column 0 is converted as field 4. Each slot is
        // assigned anew for each row, so it does not matter what take moved out.
        for (qsizetype i = 0; i < fields.size(); ++i)
            values[i] = storage::fromStored(table.fields[fields[i]], query.value(int(i)));
        take(values);
    }
    // A failure can come after some rows were already handed to take; a caller that acts on each
    // row must expect that.
    return finishReading(table.sqlName(), query);
}

static QList<int> allFields(const TableDefinition &table)
{
    QList<int> fields(table.fields.size());
    std::iota(fields.begin(), fields.end(), 0);
    return fields;
}

static void loadRow(Row &row, QVariantList &values)
{
    // Values go in by position, so the list must hold all fields in the order of the definition,
    // as allFields() gives them. They are moved out, which readFields() allows.
    for (qsizetype i = 0; i < values.size(); ++i)
        row.load(int(i), std::move(values[i]));
}

static Result<QList<Row>> readRows(const QSqlDatabase &db, const TableDefinition &table,
                                   const Select &select, const Statement &extra, Span span)
{
    QList<Row> rows;
    const Result<> read =
        readFields(db, table, select, extra, span, allFields(table), [&](QVariantList &values) {
            Row row(table);
            loadRow(row, values);
            rows.append(std::move(row));
        });
    // Rows collected before a failure are dropped, so that a caller does not take part of the
    // table for the whole.
    if (!read)
        return read.failure();
    return rows;
}

static Result<std::optional<Row>> firstOf(Result<QList<Row>> rows)
{
    // Three outcomes are kept apart: a failure, a read that found nothing (an empty optional) and
    // a row.
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return std::optional<Row>();
    return std::optional<Row>(rows->first());
}

Result<QList<Row>> Table::rows(const Select &select) const
{
    if (!m_table)
        return unknownTable(m_name);
    return readRows(connection(), *m_table, select, {}, {});
}

Result<> Table::forEachRow(const Select &select, const std::function<void(const Row &)> &take) const
{
    if (!m_table)
        return unknownTable(m_name);
    // One row object serves the whole read and is loaded again for each row, so take must copy
    // what it wants to keep. The statement is still open while take runs; take must not run the
    // same select on this connection, since the cache keeps one query for that SQL.
    Row row(*m_table);
    return readFields(connection(), *m_table, select, {}, {}, allFields(*m_table),
                      [&](QVariantList &values) {
                          loadRow(row, values);
                          take(row);
                      });
}

Result<QList<Row>> Table::window(const Select &select, int offset, int count, int total) const
{
    if (!m_table)
        return unknownTable(m_name);
    offset = qMax(offset, 0);
    // This must be caught here: a limit of 0 in a Span means no limit, and the whole table would
    // be read.
    if (count <= 0)
        return QList<Row>();
    // SQLite steps over the rows an OFFSET skips, so a window in the second half is read from the
    // end. An unknown total, given as 0 or less, leaves only the way from the front.
    if (total <= 0 || offset <= total / 2)
        return readRows(connection(), *m_table, select, {}, {count, false, offset});
    // With a total of 1000, offset 900 and count 50, the end is 950: 50 rows are read in reverse
    // order after skipping 50, which gives rows 949 down to 900. At offset 980 the end is held to
    // 1000, so 20 rows are read. The total must be the current count of the select, or the window
    // shifts by the difference.
    const int end = qMin(offset + count, total);
    // An offset at or past the end gives no rows. Without this test a window of length 0 would
    // again mean no limit.
    if (end <= offset)
        return QList<Row>();
    Result<QList<Row>> rows =
        readRows(connection(), *m_table, select, {}, {end - offset, true, total - end});
    // The rows came last to first; turning them round gives the select's own order, as the way
    // from the front does.
    if (rows)
        std::reverse(rows->begin(), rows->end());
    return rows;
}

Result<QList<QVariantList>> Table::values(const Select &select, const QList<int> &fields) const
{
    if (!m_table)
        return unknownTable(m_name);
    // The values in each entry stand in the order of the fields asked for. Appending keeps a copy,
    // because readFields() fills the same list again for the next row.
    QList<QVariantList> rows;
    const Result<> read = readFields(connection(), *m_table, select, {}, {}, fields,
                                     [&](QVariantList &values) { rows.append(values); });
    if (!read)
        return read.failure();
    return rows;
}

Result<std::optional<Row>> Table::first(const Select &select) const
{
    if (!m_table)
        return unknownTable(m_name);
    // The span {1} asks for one row from the front of the select's order. No match is an empty
    // optional, not a failure.
    return firstOf(readRows(connection(), *m_table, select, {}, {1}));
}

Result<int> Table::count(const Select &select) const
{
    if (!m_table)
        return unknownTable(m_name);
    const Result<QSqlQuery *> ran = runWhere(
        connection(), *m_table,
        QStringLiteral("SELECT COUNT(*) FROM ") + TableStatements(*m_table).table(), {}, select);
    if (!ran)
        return ran.failure();
    (*ran)->next();
    // COUNT(*) without groups gives one row even when nothing matches, and the count is then 0.
    const int counted = (*ran)->value(0).toInt();
    (*ran)->finish();
    return counted;
}

Result<QList<Table::Count>> Table::counts(const Select &select) const
{
    if (!m_table)
        return unknownTable(m_name);
    const TableStatements statements(*m_table);
    const auto groups = statements.groups(select);
    if (!groups)
        return groups.failure();
    const auto where = statements.where(select);
    if (!where)
        return where.failure();
    // The grouping clauses follow the conditions, as SQL requires, so rows are filtered before
    // they are counted. Only the conditions' values are bound; the clauses must not contain
    // placeholders of their own.
    const Result<QSqlQuery *> ran =
        run(connection(), m_table->sqlName(),
            QStringLiteral("SELECT %1, COUNT(*) FROM %2").arg(groups->columns, statements.table()) +
                where->sql + groups->clauses,
            where->values);
    if (!ran)
        return ran.failure();
    QSqlQuery &query = **ran;
    const qsizetype fields = groups->fields.size();
    QList<Count> counts;
    while (query.next()) {
        Count count;
        for (qsizetype i = 0; i < fields; ++i)
            count.values << storage::fromStored(*groups->fields[i], query.value(int(i)));
        // The count is the last column: with two grouping fields the values are in columns 0 and 1
        // and the count in column 2.
        count.rows = query.value(int(fields)).toInt();
        counts.append(std::move(count));
    }
    if (const Result<> finished = finishReading(m_table->sqlName(), query); !finished)
        return finished.failure();
    return counts;
}

// A key with no row gives an empty optional; post() with the row as read relies on this to tell a
// deleted row from a failed read.
Result<std::optional<Row>> Table::get(qint32 key) const
{
    return first(Select().key({key}));
}

Result<std::optional<Row>> Table::findKey(IndexId index, const QVariantList &key) const
{
    return findKey(index.name(), key);
}

Result<std::optional<Row>> Table::findKey(QStringView index, const QVariantList &key) const
{
    // When several rows share the key, the first in the select's order comes back.
    return first(Select(index).key(key));
}

Result<std::optional<Row>> Table::findNearest(IndexId index, const QVariantList &key) const
{
    return findNearest(index.name(), key);
}

Result<std::optional<Row>> Table::findNearest(QStringView index, const QVariantList &key) const
{
    if (!m_table)
        return unknownTable(m_name);
    // The first row at or after the key is looked for in the order of the index. With the keys 10,
    // 20 and 30, looking for 15 finds 20.
    const auto after = TableStatements(*m_table).atOrAfter(index, key);
    if (!after)
        return after.failure();
    const Select order(index);
    auto found = firstOf(readRows(connection(), *m_table, order, *after, {1}));
    // A failure and a hit both end the search here; only a successful read without a row goes on.
    if (!found || found->has_value())
        return found;
    // No row lies at or after the key, so the last one is the nearest: 35 finds 30. The key's
    // condition is left out here, and only an empty table still gives nothing.
    return firstOf(readRows(connection(), *m_table, order, {}, {1, true}));
}

Result<qint32> Table::post(Row &row) const
{
    if (!m_table)
        return unknownTable(m_name);
    // Definitions are compared by address, so a row must have been made from this very definition;
    // one with equal fields is not enough.
    if (row.table() != m_table) {
        return DataError{DataError::Kind::UnknownTable,
                         name(),
                         {},
                         QStringLiteral("The row is not a row of %1").arg(name())};
    }
    // A field name the table does not have is remembered by the row and refused here, which is why
    // the insert() methods can set values without testing each one.
    if (!row.unknownField().isEmpty()) {
        return DataError{
            DataError::Kind::UnknownField, name(), row.unknownField(),
            QStringLiteral("The table %1 has no field %2").arg(name(), row.unknownField())};
    }
    // Checking first names the field in the error and leaves the file untouched on a refusal.
    if (const Result<> checked = checkRow(*m_table, row); !checked)
        return checked.failure();
    const TableStatements statements(*m_table);
    QStringList columns;
    QVariantList values;
    // Field 0 is the key and is not written. A new row writes all its other fields, nulls
    // included; a row read earlier writes only what changed, so that what another program wrote to
    // the other fields stays.
    for (qsizetype i = 1; i < m_table->fields.size(); ++i) {
        if (row.isNew() || row.isChangedAt(int(i))) {
            columns << storage::quote(m_table->fields[i].name);
            values << storage::toStored(m_table->fields[i], row.at(int(i)));
        }
    }
    if (row.isNew()) {
        // One question mark is made for each column: three columns give (?, ?, ?).
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(statements.table(), columns.join(QStringLiteral(", ")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        const Result<QSqlQuery *> ran = run(connection(), name(), sql, values);
        if (!ran)
            return ran.failure();
        // The new key is read before finish(), since an inactive query no longer gives it, and is
        // put into the row so that the caller can go on with it.
        row.load(0, qint32((*ran)->lastInsertId().toLongLong()));
        (*ran)->finish();
        row.clearChanges();
        return row.key();
    }
    // Nothing changed, so nothing is run; the key comes back without a look at whether the row
    // still exists.
    if (columns.isEmpty())
        return row.key();
    // The join supplies " = ?, " between the columns and the template the last " = ?", so A and B
    // give "A" = ?, "B" = ?. The key's place is the last one, which is why it is added to the end
    // of the values.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(statements.table(), columns.join(QStringLiteral(" = ?, ")),
                                 storage::quote(m_table->fields.first().name));
    const Result<QSqlQuery *> ran = run(connection(), name(), sql, values << row.key());
    if (!ran)
        return ran.failure();
    // SQLite counts a row that the UPDATE matched even if its values stay the same, so 0 means
    // that the row is gone.
    if (rowsAffected(*ran) == 0) {
        return DataError{DataError::Kind::NotFound,
                         name(),
                         {},
                         QStringLiteral("The row %1 of %2 is no longer there")
                             .arg(QString::number(row.key()), name())};
    }
    row.clearChanges();
    return row.key();
}

Result<qint32> Table::post(Row &row, const Row &asRead) const
{
    // A new row has no stored version to compare with, and a row with another key was not read as
    // this one; both are posted without the comparison.
    if (row.isNew() || row.key() != asRead.key())
        return post(row);
    // The check and the write are one transaction, so that no other program writes between them.
    TransactionScope transaction(connection());
    if (!transaction)
        return transaction.failure();
    // Read again inside the transaction, so that the comparison is with the row as it stands now
    // and not with what the caller saw earlier.
    const Result<std::optional<Row>> stored = get(row.key());
    if (!stored)
        return stored.failure();
    if (!stored->has_value()) {
        return DataError{DataError::Kind::NotFound,
                         name(),
                         {},
                         QStringLiteral("The row %1 of %2 is no longer there")
                             .arg(QString::number(row.key()), name())};
    }
    // get() has already refused an unknown table, so the definition is set from here on.
    for (qsizetype i = 1; i < m_table->fields.size(); ++i) {
        const FieldDefinition &field = m_table->fields[i];
        // Only fields this row changes can conflict: if another program changed Phone while this
        // row changes Name, both changes stand. The stored forms are compared, so a null and an
        // empty text in an Alpha field do not count as a difference.
        if (row.isChangedAt(int(i)) && storage::toStored(field, (*stored)->at(int(i))) !=
                                           storage::toStored(field, asRead.at(int(i)))) {
            return DataError{DataError::Kind::Changed, name(), field.name,
                             QStringLiteral("Another program changed %1 of the row %2 of %3")
                                 .arg(field.name, QString::number(row.key()), name())};
        }
    }
    // Any failure returns before commit() is reached, so the write is not confirmed.
    const Result<qint32> posted = post(row);
    if (!posted)
        return posted;
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    return posted;
}

Result<int> Table::position(const Select &select, const Row &row) const
{
    if (!m_table)
        return unknownTable(m_name);
    const TableStatements statements(*m_table);
    // The condition for the rows that come earlier needs this row's values by field, so all of
    // them are given in the order of the definition.
    QVariantList values;
    for (qsizetype i = 0; i < m_table->fields.size(); ++i)
        values << row.at(int(i));
    // The position is the number of matching rows ordered before this one, counted from 0: the
    // third row gives 2, which can serve as an offset for window().
    const auto before = statements.before(select, values);
    if (!before)
        return before.failure();
    auto where = statements.where(select);
    if (!where)
        return where.failure();
    where->sql +=
        (where->sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + before->sql;
    // The values are put together in the order of the text: first the select's conditions, then
    // the comparison with the row.
    const Result<QSqlQuery *> ran =
        run(connection(), name(),
            QStringLiteral("SELECT COUNT(*) FROM ") + statements.table() + where->sql,
            where->values + before->values);
    if (!ran)
        return ran.failure();
    (*ran)->next();
    const int counted = (*ran)->value(0).toInt();
    if (const Result<> finished = finishReading(name(), **ran); !finished)
        return finished.failure();
    return counted;
}

Result<qint32> Table::insert(std::initializer_list<std::pair<Field, QVariant>> values) const
{
    // The defaults come first and the given values replace them, so a field that is not named
    // keeps its default.
    Row row = newRow();
    for (const auto &[field, value] : values)
        row.set(field, value);
    return post(row);
}

Result<qint32> Table::insert(std::initializer_list<std::pair<QStringView, QVariant>> values) const
{
    Row row = newRow();
    for (const auto &[field, value] : values)
        row.set(field, value);
    return post(row);
}

Result<> Table::remove(qint32 key) const
{
    const Result<int> removed = removeRows(Select().key({key}));
    if (!removed)
        return removed.failure();
    // removeRows() takes zero rows as a success; for a single key it means that the row was
    // already gone.
    if (*removed == 0) {
        return DataError{DataError::Kind::NotFound,
                         name(),
                         {},
                         QStringLiteral("The row %1 of %2 is no longer there")
                             .arg(QString::number(key), name())};
    }
    return {};
}

Result<int> Table::removeRows(const Select &select) const
{
    if (!m_table)
        return unknownTable(m_name);
    // Only the select's conditions reach the statement, not its order. A select without conditions
    // deletes every row of the table.
    const Result<QSqlQuery *> ran =
        runWhere(connection(), *m_table,
                 QStringLiteral("DELETE FROM ") + TableStatements(*m_table).table(), {}, select);
    if (!ran)
        return ran.failure();
    return rowsAffected(*ran);
}

Result<int> Table::add(Field field, qint32 amount, const Select &rows, Floor floor) const
{
    return add(field.name(), amount, rows, floor);
}

Result<int> Table::add(QStringView field, qint32 amount, const Select &rows, Floor floor) const
{
    if (!m_table)
        return unknownTable(m_name);
    const FieldDefinition *definition = m_table->field(field);
    // Only LongInteger fields are accepted; the key and the money and number fields are refused as
    // if the field were unknown.
    if (!definition || definition->type != FieldType::LongInteger) {
        return DataError{
            DataError::Kind::UnknownField, name(), field.toString(),
            QStringLiteral("The table %1 has no whole-number field %2").arg(name(), field)};
    }
    const QString column = storage::quote(definition->name);
    // The database does the sum inside one UPDATE, so additions by two programs both count, where
    // reading and writing back could lose one. An empty field counts as 0: NULL plus 5 gives 5.
    QString sum = QStringLiteral("COALESCE(%1, 0) + ?").arg(column);
    // MAX with two arguments picks the larger for each row: 3 with an amount of -5 gives 0 instead
    // of -2.
    if (floor == Floor::Zero)
        sum = QStringLiteral("MAX(%1, 0)").arg(sum);
    // checkRow() is not run on this path, so a limit on the field is held by the table's own
    // constraint and a breach comes back as the statement's error. The amount is bound before the
    // values of the conditions, because SET stands before WHERE.
    const Result<QSqlQuery *> ran = runWhere(
        connection(), *m_table,
        QStringLiteral("UPDATE %1 SET %2 = %3").arg(TableStatements(*m_table).table(), column, sum),
        {amount}, rows);
    if (!ran)
        return ran.failure();
    return rowsAffected(*ran);
}

} // namespace tolvane
