#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tolvane::test {

// Runs one statement with bound values on the connection; a failing statement fails the test.
QSqlQuery runStatement(const QSqlDatabase &connection, const QString &sql,
                       const QVariantList &values);

} // namespace tolvane::test
