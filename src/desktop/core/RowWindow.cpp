/*
 * Reads one slice of a table's ordered select through a single SQL query. The select becomes WHERE
 * and ORDER BY text first; then the statement is prepared, bound and stepped, and its values are
 * loaded into rows. A failure along the way is returned instead of a partial list.
 */
#include "desktop/core/RowWindow.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "storage/core/TableStatements.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tolvane::desktop {

Result<QList<Row>> readRowWindow(const Table &table, const Select &select, int offset, int limit)
{
    if (!table.definition())
        return table.check().failure();
    const TableDefinition &definition = *table.definition();
    const TableStatements statements(definition);
    const auto where = statements.where(select);
    if (!where)
        return where.failure();
    const auto order = statements.orderBy(select);
    if (!order)
        return order.failure();
    QSqlQuery query(database());
    query.setForwardOnly(true);
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(statements.columns(), statements.table()) +
        where->sql + *order + QStringLiteral(" LIMIT ? OFFSET ?");
    const auto failed = [&] {
        return DataError{DataError::Kind::Database, table.name(), {}, query.lastError().text()};
    };
    if (!query.prepare(sql))
        return failed();
    // Placeholders are filled by position, so the WHERE values go first, then limit, then offset,
    // as they stand in the SQL.
    for (const QVariant &value : where->values)
        query.addBindValue(value);
    query.addBindValue(limit);
    query.addBindValue(offset);
    if (!query.exec())
        return failed();
    QList<Row> rows;
    rows.reserve(limit);
    while (query.next()) {
        Row row(definition);
        for (qsizetype i = 0; i < definition.fields.size(); ++i)
            row.load(int(i), storage::fromStored(definition.fields[i], query.value(int(i))));
        rows.append(row);
    }
    // next() also returns false on an error, so lastError() tells a broken read from the end of
    // the rows.
    if (query.lastError().isValid())
        return failed();
    return rows;
}

} // namespace tolvane::desktop
