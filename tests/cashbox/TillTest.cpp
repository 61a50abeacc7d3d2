/*
 * Tests the till's own functions against a test database. AddTillItem() stores lines and returns
 * their keys, tillTotal() sums them, payTill() moves them into one archive row, and
 * deleteTillLine() takes a line back together with its sale. The random code on a till line is the
 * link to its account row, and through that row to the stock item, so the tests choose the codes
 * by hand. The last test blocks deletes with triggers to show that a failed step leaves the tables
 * unchanged.
 */
#include "cashbox/core/Till.h"

#include "DeskFixtures.h"
#include "platform/core/Clock.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

Money pounds(double value)
{
    return Money::fromDouble(value);
}

} // namespace

// The description is trimmed, put in capitals and padded to 45 characters, the count is padded to
// 14, and the amount is set to the right in 8. BELT therefore gets 41 spaces, and 12 gets 12.
TEST(Till, ArchivedLineColumns)
{
    struct Case
    {
        QString description;
        qint32 count;
        double cost;
        QString expected;
    };
    // Longer than the 45 characters of its column: the text is not cut but pushes the count along,
    // just as £1,234.50 overruns its 8.
    const QString fifty(50, u'x');
    const QList<Case> cases = {
        {QStringLiteral("Session Fees "), 1, 5.0,
         QStringLiteral("SESSION FEES") + QString(33, u' ') + u'1' + QString(13, u' ') +
             QStringLiteral("   £5.00\r")},
        {QStringLiteral("  Belt  "), 12, 7.5,
         QStringLiteral("BELT") + QString(41, u' ') + QStringLiteral("12") + QString(12, u' ') +
             QStringLiteral("   £7.50\r")},
        {fifty, 3, 1234.5,
         fifty.toUpper() + u'3' + QString(13, u' ') + QStringLiteral("£1,234.50\r")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(archivedTillLine(c.description, c.count, pounds(c.cost)), c.expected)
            << c.description.toStdString();
}

TEST(Till, PayNowArchivesTheTillByTheComputersClockAndEmptiesIt)
{
    test::TestDatabase db;
    // The clock stands one day after the account row's date, so the archive date below shows which
    // of the two was used.
    const clock::ScopedFixed now(QDateTime(QDate(2024, 3, 6), QTime(14, 25, 7)));
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, MoneyValue, RandomCode) "
            "VALUES ('2024', '03', '05', 12.0, '123412341234')");
    ASSERT_TRUE(
        AddTillItem(QStringLiteral("Session Fees "), 1, pounds(5), QStringLiteral("111111111111")));
    ASSERT_TRUE(AddTillItem(QStringLiteral("Karate Suit"), 2, pounds(24.5),
                            QStringLiteral("123412341234")));
    // A line without money is still archived and counted.
    ASSERT_TRUE(
        AddTillItem(QStringLiteral("Owing Fees"), 1, Money(), QStringLiteral("222222222222")));

    const Result<qint32> archived = payTill();
    ASSERT_TRUE(archived);
    // A positive result means that something was archived; an empty till gives 0, which is success
    // and not a failure.
    EXPECT_GT(*archived, 0);

    EXPECT_EQ(db.scalar("SELECT count(*) FROM tillarchive").toInt(), 1);
    QSqlQuery row = db.exec("SELECT TillPersonalUnique, TillDate, TillTime, TotalItems, ItemData "
                            "FROM tillarchive");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 0);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("14:25:07.000"));
    // TotalItems counts the lines, 3, not the pieces, which would be 1 + 2 + 1 = 4.
    EXPECT_EQ(row.value(3).toInt(), 3);
    // Each line already ends in a carriage return from archivedTillLine(), and the archive adds
    // another with a line feed, hence \r\r\n.
    const QString expected =
        QStringLiteral("SESSION FEES") + QString(33, u' ') + u'1' + QString(13, u' ') +
        QStringLiteral("   £5.00\r\r\n") + QStringLiteral("KARATE SUIT") + QString(34, u' ') +
        u'2' + QString(13, u' ') + QStringLiteral("  £24.50\r\r\n") + QStringLiteral("OWING FEES") +
        QString(35, u' ') + u'1' + QString(13, u' ') + QStringLiteral("   £0.00\r\r\n");
    EXPECT_EQ(row.value(4).toString().toUtf8(), expected.toUtf8());

    EXPECT_EQ(db.scalar("SELECT count(*) FROM till").toInt(), 0);
    // Paying empties the till but keeps the account row, whereas deleting a line removes it.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 1);
    EXPECT_EQ(*tillTotal(), Money());
    EXPECT_EQ(*payTill(), 0) << "an empty till archives nothing";
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tillarchive").toInt(), 1);
}

TEST(Till, DeletingALineTakesItsAccountRowAndGivesCountedStockBack)
{
    test::TestDatabase db;
    // The three Totals lie around the mark for uncounted stock: 5 and 1000 are counted, 999 is
    // not.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Netcost) VALUES "
            "(10, 1, 'Belt', 5, 4.0), (11, 2, 'Badge', 999, 1.0), (12, 3, 'Mat', 1000, 9.0)");
    // Stocknumb here is the item's Unique. The row Other has no till line and must survive all the
    // deletions.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, \"Transaction\", Stock, "
            "Stocknumb, NumofStock, MoneyValue, RandomCode) VALUES "
            "('2024', '03', '05', 'Belt', 1, 10, 2, 8.0, '100000000001'), "
            "('2023', '12', '31', 'Badge', 1, 11, 3, 3.0, '100000000002'), "
            "('2024', '03', '05', 'Other', 0, 0, 0, 1.0, '100000000009'), "
            "('2024', '03', '05', 'Mat', 1, 12, 1, 9.0, '100000000004')");
    const qint32 belt =
        *AddTillItem(QStringLiteral("Belt"), 2, pounds(8), QStringLiteral("100000000001"));
    const qint32 badge =
        *AddTillItem(QStringLiteral("Badge"), 3, pounds(3), QStringLiteral("100000000002"));
    const qint32 fee =
        *AddTillItem(QStringLiteral("Session Fees "), 1, pounds(5), QStringLiteral("100000000003"));
    const qint32 mat =
        *AddTillItem(QStringLiteral("Mat"), 1, pounds(9), QStringLiteral("100000000004"));
    // A line without a code cannot be traced to an account row.
    const qint32 blank = *AddTillItem(QStringLiteral("Old line"), 1, pounds(1), QString());

    EXPECT_EQ(test::textOf(deleteTillLine(belt)), QString());
    // The two Belts sold come back: 5 + 2 = 7.
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 10").toInt(), 7);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts WHERE RandomCode = '100000000001'").toInt(),
              0);

    // The Badge's account row is dated 31 December 2023, so it is found by its code and not by the
    // day.
    EXPECT_EQ(test::textOf(deleteTillLine(badge)), QString())
        << "an account row of another day is found too";
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 11").toInt(), 999);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts WHERE RandomCode = '100000000002'").toInt(),
              0);

    EXPECT_EQ(test::textOf(deleteTillLine(mat)), QString());
    // 1000 + 1 = 1001; a test for "999 or more" would wrongly leave this at 1000.
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 12").toInt(), 1001)
        << "only a Total of exactly 999 is not counted";

    EXPECT_EQ(test::textOf(deleteTillLine(fee)), QString())
        << "a session fee has no account row of its own";
    // The row left is Other. Deleting the fee found no account row and still succeeded.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 1);

    EXPECT_EQ(test::textOf(deleteTillLine(blank)),
              QStringLiteral("Till random code is blank! [CB:L8973]"));
    // The refused line stays in the till, and its 1.00 is the whole total.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM till").toInt(), 1);
    EXPECT_EQ(*tillTotal(), pounds(1));
}

TEST(Till, AFailedWriteLeavesTheTillAndItsSalesAsTheyWere)
{
    test::TestDatabase db;
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES (10, 1, "
            "'Belt', 5)");
    db.exec("INSERT INTO accounts (AccountYear, Stock, Stocknumb, NumofStock, RandomCode) VALUES "
            "('2024', 1, 10, 2, '100000000001')");
    const qint32 belt =
        *AddTillItem(QStringLiteral("Belt"), 2, pounds(8), QStringLiteral("100000000001"));
    // The two triggers block different steps: the one on till stops paying, the one on accounts
    // stops deleting a line.
    db.exec("CREATE TRIGGER refuse_account_delete BEFORE DELETE ON accounts BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
    db.exec("CREATE TRIGGER refuse_till_delete BEFORE DELETE ON till BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_EQ(payTill().failure().text(),
              QStringLiteral("The till was not paid: nothing was changed. Please try again."));
    // An archive row that outlived the failure would be written a second time when paying is tried
    // again.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tillarchive").toInt(), 0);

    // With this trigger gone the till line itself could be deleted, so the next failure comes from
    // the account row alone.
    db.exec("DROP TRIGGER refuse_till_delete");
    EXPECT_EQ(test::textOf(deleteTillLine(belt)),
              QStringLiteral("Error while deleting account record. [CB:L8934]"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM till").toInt(), 1);
    // Still 5 and not 7: the stock is not given back while the sale stands.
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 5);
}
