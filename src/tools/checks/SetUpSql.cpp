/*
 * Runs a statement with its values bound by position to the placeholders, and on failure prints
 * the tool's name, the statement and the database's error text to standard error.
 */
#include "tools/checks/SetUpSql.h"

#include "storage/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace tolvane::checks {

bool execSetUp(const char *tool, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database());
    query.prepare(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s: %s: %s\n", tool, qPrintable(sql),
                 qPrintable(query.lastError().text()));
    return false;
}

} // namespace tolvane::checks
