/*
 * Checks that the cashbox lists twenty tables and that findTable knows each of their names.
 */
#include "cashbox/core/CashboxTables.h"

#include "storage/core/TableDefinition.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(CashboxTables, EveryNameIsATableOfTheDatabase)
{
    EXPECT_EQ(cashbox::cashboxTables().size(), 20);
    for (const QString &name : cashbox::cashboxTables())
        EXPECT_NE(findTable(name), nullptr) << name.toStdString();
}
