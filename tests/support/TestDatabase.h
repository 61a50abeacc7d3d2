#pragma once

#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace tolvane::test {

// A fresh installation folder whose database is open on the connection "Tolvane" and holds
// the named tables, created from their definitions as the table check creates them.
class TestDatabase
{
public:
    explicit TestDatabase(const QStringList &tables);
    // All 37 tables.
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // Runs one statement with bound values (fixture rows, checks of what was stored); a
    // failing statement fails the test.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {}) const;
    // The first column of the first row of a query.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;

private:
    void create(const QStringList &tables);

    TempInstallation m_installation;
};

} // namespace tolvane::test
