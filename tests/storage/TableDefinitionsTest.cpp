/*
 * Pins the built-in table definitions to known numbers, so an accidental change to a field, index
 * or check shows up. One test sums over the whole list, the next compares each table with a row of
 * expected counts, and the last tries the lookup by name. They only read the definitions and need
 * no database.
 */
#include "storage/core/TableDefinition.h"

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
        // first() needs a list that is not empty, so a table without fields or indexes breaks the
        // test here instead of failing politely.
        EXPECT_EQ(table.fields.first().type, FieldType::Autoincrement)
            << table.fileName.toStdString();
        EXPECT_TRUE(table.indexes.first().isPrimary()) << table.fileName.toStdString();
    }
    EXPECT_EQ(tableDefinitions().size(), 37);
    EXPECT_EQ(fields, 352);
    EXPECT_EQ(indexes, 110);
    EXPECT_EQ(checks, 63);
    // 110 indexes less 73 leaves 37 primary ones. As each of the 37 tables has its primary index
    // first, none has a second.
    EXPECT_EQ(secondary, 73);
}

TEST(TableDefinitions, PerTableCounts)
{
    struct Case
    {
        const char *table;
        int fields, indexes, checks;
    };
    // Every table, in the order of the table list.
    const Case cases[] = {
        {"accounts.DB", 16, 5, 9},
        {"autocomplete.DB", 3, 2, 0},
        {"awards.DB", 6, 3, 1},
        {"calender.DB", 7, 3, 1},
        {"cashbook.DB", 11, 4, 2},
        {"cbextras.DB", 13, 3, 0},
        {"cbowing.DB", 11, 4, 1},
        {"classbooking.DB", 7, 3, 1},
        {"clubnames.DB", 22, 3, 3},
        {"countynames.DB", 2, 2, 1},
        {"description.DB", 2, 1, 0},
        {"events.DB", 5, 4, 0},
        {"fees.DB", 5, 2, 3},
        {"gradenames.DB", 7, 4, 2},
        {"gradenamesupdate.DB", 4, 3, 0},
        {"groupnames.DB", 12, 3, 10},
        {"guestregister.DB", 5, 3, 1},
        {"instructor.DB", 15, 2, 0},
        {"invoices.DB", 18, 3, 3},
        {"Membership.DB", 3, 2, 0},
        {"oldgrades.DB", 5, 4, 0},
        {"oldlicences.DB", 4, 3, 0},
        {"payments.DB", 10, 5, 2},
        {"personaldetails.DB", 32, 7, 7},
        {"purchaseheader.DB", 3, 1, 0},
        {"purchasemain.DB", 7, 2, 0},
        {"register.DB", 40, 4, 3},
        {"Resources.DB", 4, 3, 0},
        {"sched.DB", 13, 2, 0},
        {"stock.DB", 14, 4, 7},
        {"stockcategories.DB", 2, 2, 0},
        {"stockorders.DB", 10, 3, 2},
        {"suppliers.DB", 10, 2, 0},
        {"tempgrade.DB", 7, 2, 2},
        {"temporary.DB", 6, 2, 0},
        {"till.DB", 5, 2, 2},
        {"tillarchive.DB", 6, 3, 0},
    };
    // Must stop the test on a mismatch, because the next loop uses positions in cases to index the
    // definitions.
    ASSERT_EQ(std::size(cases), size_t(tableDefinitions().size()));
    // The order counts too: the engine reports a table by its place, as in "3/37 awards.DB".
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tableDefinitions()[qsizetype(i)].fileName.toStdString(), cases[i].table);
    for (const Case &c : cases) {
        const TableDefinition *table = findTable(QString::fromLatin1(c.table));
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
    // Comparing pointers shows that each spelling finds the same entry, not an equal copy.
    EXPECT_EQ(findTable(u"membership.db"), membership);
    EXPECT_EQ(findTable(u"MEMBERSHIP"), membership);
    // The SQL name loses the extension but keeps its capitals.
    EXPECT_EQ(membership->sqlName(), QStringLiteral("Membership"));
    EXPECT_EQ(findTable(u"nosuch.DB"), nullptr);
    EXPECT_EQ(findTable(u"Resources.DB")->languageDriver, QStringLiteral("ascii"));
}
