#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tolvane::test {

// A second connection to the test database, as another program of the suite holds one while a
// test drives an operation through the first.
class OtherProgram
{
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Runs one statement with bound values; a failing statement fails the test.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {}) const;
};

} // namespace tolvane::test
