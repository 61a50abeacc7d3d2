/*
 * Prepares a statement, binds its values in order and executes it, reporting a failure with the
 * SQL and the driver's error; the query is returned even then.
 */
#include "support/Statement.h"

#include <QSqlError>
#include <gtest/gtest.h>

namespace tolvane::test {

QSqlQuery runStatement(const QSqlDatabase &connection, const QString &sql,
                       const QVariantList &values)
{
    QSqlQuery query(connection);
    bool ran = query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // Execution is skipped after a failed prepare, which keeps that error for the message.
    ran = ran && query.exec();
    if (!ran)
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return query;
}

} // namespace tolvane::test
