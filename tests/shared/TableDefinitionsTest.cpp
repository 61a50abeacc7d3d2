/*
 * Pins the table definitions to known totals, to exact counts for a few tables, and to the name
 * lookup through which other code reaches them.
 */
#include "shared/core/TableDefinition.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(TableDefinitions, TotalsOverAllTables)
{
    int fields = 0, indexes = 0, checks = 0, secondary = 0;
    for (const TableDefinition &table : tableDefinitions()) {
        fields += int(table.fields.size());
        indexes += int(table.indexes.size());
        checks += int(table.checks.size());
        for (const IndexDefinition &index : table.indexes)
            secondary += index.isPrimary() ? 0 : 1;
        // Every table has to start with its autoincrement field and its primary index; code may
        // therefore take the first index as the primary one.
        EXPECT_EQ(table.fields.first().type, FieldType::Autoincrement)
            << table.fileName.toStdString();
        EXPECT_TRUE(table.indexes.first().isPrimary()) << table.fileName.toStdString();
    }
    EXPECT_EQ(tableDefinitions().size(), 37);
    EXPECT_EQ(fields, 352);
    EXPECT_EQ(indexes, 108);
    EXPECT_EQ(checks, 63);
    // 108 indexes less one primary for each of the 37 tables leaves 71, so no table has a second
    // primary index.
    EXPECT_EQ(secondary, 71);
}

TEST(TableDefinitions, PerTableCounts)
{
    struct Case
    {
        const char *table;
        int fields, indexes, checks;
    };
    const Case cases[] = {
        {"personaldetails.DB", 32, 7, 7}, {"register.DB", 40, 4, 3}, {"accounts.DB", 16, 4, 9},
        {"clubnames.DB", 22, 3, 3},       {"Resources.DB", 4, 3, 0}, {"description.DB", 2, 1, 0},
    };
    for (const Case &c : cases) {
        const TableDefinition *table = findTable(QString::fromLatin1(c.table));
        // Stops the test here, as the lines below dereference the pointer.
        ASSERT_NE(table, nullptr) << c.table;
        EXPECT_EQ(table->fields.size(), c.fields) << c.table;
        EXPECT_EQ(table->indexes.size(), c.indexes) << c.table;
        EXPECT_EQ(table->checks.size(), c.checks) << c.table;
    }
}

TEST(TableDefinitions, NamesMatchWithoutRegardToCaseOrExtension)
{
    const TableDefinition *membership = findTable(u"Membership.DB");
    ASSERT_NE(membership, nullptr);
    // Comparing pointers shows that each spelling finds the same definition and not merely an
    // equal one.
    EXPECT_EQ(findTable(u"membership.db"), membership);
    EXPECT_EQ(findTable(u"MEMBERSHIP"), membership);
    // The SQL name drops the extension but keeps the capitals of the file name.
    EXPECT_EQ(membership->sqlName(), QStringLiteral("Membership"));
    EXPECT_EQ(findTable(u"nosuch.DB"), nullptr);
    EXPECT_EQ(findTable(u"Resources.DB")->languageDriver, QStringLiteral("ascii"));
}
