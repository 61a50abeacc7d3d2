/*
 * Opens a database in a temporary installation and creates the requested tables and their indexes
 * from the program's own definitions. Later statements run on that same program connection, so
 * test and tested code see the same data.
 */
#include "support/TestDatabase.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "support/Statement.h"

#include <gtest/gtest.h>

namespace tolvane::test {

TestDatabase::TestDatabase(const QStringList &tables)
{
    create(tables);
}

TestDatabase::TestDatabase()
{
    QStringList all;
    for (const TableDefinition &table : tableDefinitions())
        all << table.fileName;
    create(all);
}

void TestDatabase::create(const QStringList &tables)
{
    if (const Result<QSqlDatabase> opened = openDatabase(m_installation.dataPath()); !opened) {
        ADD_FAILURE() << "database not opened: " << opened.failure().text().toStdString();
        return;
    }
    for (const QString &name : tables) {
        const TableDefinition *table = findTable(name);
        // An unknown name fails the test, but the remaining tables are still created.
        if (!table) {
            ADD_FAILURE() << "no table " << name.toStdString();
            continue;
        }
        exec(storage::createTableSql(*table));
        for (const QString &statement : storage::createIndexSql(*table))
            exec(statement);
    }
}

TestDatabase::~TestDatabase()
{
    // The body runs before the members are destroyed, so the database file is closed before its
    // folder is removed.
    closeDatabase();
}

QSqlQuery TestDatabase::exec(const QString &sql, const QVariantList &values) const
{
    return runStatement(database(), sql, values);
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query = exec(sql, values);
    // A query without rows gives an invalid QVariant, which toInt() turns into 0 and toString()
    // into empty text.
    return query.next() ? query.value(0) : QVariant();
}

} // namespace tolvane::test
