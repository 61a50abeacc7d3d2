/*
 * Runs the SQL generated from the table definitions against a real database in a temporary folder,
 * and checks separately how single values convert to their stored form and back.
 */
#include "shared/core/Storage.h"

#include "shared/core/Database.h"
#include "support/TempInstallation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(Storage, EveryDefinitionCreatesItsTableAndIndexes)
{
    test::TempInstallation installation;
    {
        QSqlDatabase db = openDatabase(installation.dataPath());
        ASSERT_TRUE(db.isOpen());
        QSqlQuery query(db);
        int indexes = 0;
        for (const TableDefinition &table : tableDefinitions()) {
            ASSERT_TRUE(query.exec(storage::createTableSql(table)))
                << table.fileName.toStdString() << ": " << query.lastError().text().toStdString();
            for (const QString &statement : storage::createIndexSql(table)) {
                ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
                ++indexes;
            }
        }
        // One statement per secondary index; the primary indexes are not counted here.
        EXPECT_EQ(indexes, 71);
    }
    // Called after the inner block, because Qt expects no live query or database handle when a
    // connection is removed.
    closeDatabase();
}

TEST(Storage, AlphaIsCutToSizeAndEmptyTextIsNull)
{
    const FieldDefinition surname{QStringLiteral("Surname"), FieldType::Alpha, 25};
    // 60 characters go in and the field's size, 25, comes out, so long text is shortened rather
    // than refused.
    EXPECT_EQ(storage::toStored(surname, QString(60, u'x')).toString().size(), 25);
    EXPECT_TRUE(storage::toStored(surname, QString()).isNull());
    const FieldDefinition date{QStringLiteral("DOB"), FieldType::Date, 1};
    EXPECT_EQ(storage::toStored(date, QDate(2024, 2, 29)).toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(storage::fromStored(date, QStringLiteral("2024-02-29")).toDate(), QDate(2024, 2, 29));
    // UNIQUE is an SQL keyword, so a column of that name works only in quotes.
    EXPECT_EQ(storage::quote(u"Unique"), QStringLiteral("\"Unique\""));
}
