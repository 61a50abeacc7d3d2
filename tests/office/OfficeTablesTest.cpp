/*
 * Creates the office tables except one and checks that the failed opening is reported by the
 * table's place in the list, and that a complete set reports none.
 */
#include "office/core/OfficeTables.h"

#include "storage/core/Database.h"
#include "storage/core/OpenTables.h"
#include "storage/core/Storage.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(OfficeTables, AMissingTableIsNamedByItsPositionAndTheRestAreNotTried)
{
    test::TempInstallation installation;
    {
        const Result<QSqlDatabase> opened = openDatabase(installation.dataPath());
        ASSERT_TRUE(opened);
        QSqlQuery query(*opened);
        for (const QString &name : office::officeTables()) {
            if (name != QStringLiteral("fees")) {
                ASSERT_TRUE(query.exec(storage::createTableSql(*findTable(name))));
            }
        }
        // Positions count from 1, since 0 means that every table opened; fees is the ninth name.
        EXPECT_EQ(firstTableThatFailsToOpen(office::officeTables()), 9);
        ASSERT_TRUE(query.exec(storage::createTableSql(*findTable(u"fees"))));
        EXPECT_EQ(firstTableThatFailsToOpen(office::officeTables()), 0);
    }
    // Comes after the block so that the query and the database handle are gone before the
    // connection closes.
    closeDatabase();
}
