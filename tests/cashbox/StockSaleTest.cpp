/*
 * Tests the stock sale's rules through StockSaleSession, without a window. A session is opened for
 * the fixed desk day, an item is chosen by bar code or by its Unique, count and discount are set,
 * and add() tries to sell. The StockTransition it returns carries the messages and whether to go
 * back to booking, and the tests compare these with the accounts, till and stock tables. Each test
 * or case that sells has a fresh database, so a query without a condition reads the row of that
 * one sale.
 */
#include "cashbox/core/StockSale.h"

#include "StockFixtures.h"
#include "cashbox/core/StockSaleSession.h"
#include "platform/core/MoneyText.h"
#include "storage/core/Fields.h"
#include "support/OtherProgram.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// One text serves both a count of 0 and a discount larger than the line.
const QString InvalidSale =
    QStringLiteral("Some entries have invalid data, please correct and try again [CB:L3351]");

// Keeps the order of the messages, so whole lists can be compared; an empty list means that the
// step had nothing to say.
QStringList textsOf(const StockTransition &transition)
{
    QStringList texts;
    for (const Failure &message : transition.messages)
        texts << message.text();
    return texts;
}

int rowsOf(const test::TestDatabase &db, const char *table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
}

} // namespace

TEST(StockSale, SellingWritesTheAccountRowTillLineAndCountTogether)
{
    test::TestDatabase db;
    test::addStock(db, 7, 1, QStringLiteral("Karate Suit"), 5, 4.5);
    StockSaleSession sale;
    ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
    // Reading the code chooses the item and sets the count to 1, so the count and discount have to
    // be set afterwards.
    ASSERT_TRUE(textsOf(sale.readBarcode(QStringLiteral("7"))).isEmpty());
    sale.setCount(2);
    sale.setDiscounting(true);
    // The session takes the text as well as the amount, because its message about an unreadable
    // discount quotes what was typed.
    sale.setDiscount(QStringLiteral("1.00"), Money::fromDouble(1.0));

    const StockTransition added = sale.add();
    EXPECT_FALSE(added.backToBooking);
    EXPECT_TRUE(textsOf(added).isEmpty());
    QSqlQuery row = db.exec(
        "SELECT AccountDay, AccountMonth, AccountYear, AccountDate, TransType, Stock, "
        "\"Transaction\", Stocknumb, NumofStock, DiscountValue, MoneyValue, RandomCode, Invoice, "
        "InvoiceNumber FROM accounts");
    ASSERT_TRUE(row.next());
    // Day and month are stored as text with a leading zero, so a comparison with "5" or "3" would
    // not match.
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("05"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("03"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("2024"));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("C"));
    EXPECT_EQ(row.value(5).toInt(), 1);
    EXPECT_EQ(row.value(6).toString(), QStringLiteral("Karate Suit"));
    // Stocknumb in accounts holds the item's Unique, 7, while the column of the same name in stock
    // holds its display order, here 1.
    EXPECT_EQ(row.value(7).toInt(), 7);
    EXPECT_EQ(row.value(8).toInt(), 2);
    EXPECT_DOUBLE_EQ(row.value(9).toDouble(), 1.0);
    // 2 x 4.50 = 9.00, less the discount of 1.00; the money is stored with the discount already
    // taken off.
    EXPECT_DOUBLE_EQ(row.value(10).toDouble(), 8.0);
    // The code differs from sale to sale, so only its length can be checked.
    EXPECT_EQ(row.value(11).toString().size(), 12);
    EXPECT_EQ(row.value(12).toInt(), 0);
    EXPECT_EQ(row.value(13).toInt(), 0);
    QSqlQuery till =
        db.exec("SELECT TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode FROM till");
    ASSERT_TRUE(till.next());
    EXPECT_EQ(till.value(0).toString(), QStringLiteral("Karate Suit"));
    EXPECT_EQ(till.value(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(till.value(2).toDouble(), 8.0);
    // The till line carries the account row's code. This shared value is what ties the two rows
    // together when a till line is deleted later.
    EXPECT_EQ(till.value(3).toString(), row.value(11).toString());
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 3);

    // The running totals outlive the line, while the item, discount and count are reset for the
    // next one.
    EXPECT_EQ(sale.itemsSold(), 2);
    EXPECT_EQ(sale.totalPayable(), Money::fromDouble(8.0));
    EXPECT_FALSE(sale.entering()) << "back to choosing the next item";
    EXPECT_FALSE(sale.discounting());
    EXPECT_EQ(sale.count(), 0);
    // The list held by the session must follow the sale too: 5 - 2 = 3.
    EXPECT_EQ(sale.items().first().integer(tolvane::fields::stock::Total), 3);
}

TEST(StockSale, CountsAndDiscountsOfALine)
{
    struct Case
    {
        qint32 total;
        qint32 count;
        // A null string means that no discount was asked for; a blank one means that it was asked
        // for and nothing typed.
        QString discount;
        double money;
        double discountTaken;
        qint32 totalAfter;
    };
    const QList<Case> cases = {
        {999, 3, QString(), 13.5, 0, 999},           // a count the cashbox does not keep
        {1000, 3, QString(), 13.5, 0, 997},          // a high count is still kept
        {5, 2, QStringLiteral("abc"), 9.0, 0, 3},    // not money: no discount, said
        {5, 2, QStringLiteral("-1.00"), 9.0, 0, 3},  // negative: no discount, said
        {5, 2, QStringLiteral("9.00"), 0.0, 9.0, 3}, // the whole line
        {5, 2, QStringLiteral(" "), 9.0, 0, 3},      // nothing typed: no discount, nothing said
    };
    for (const Case &c : cases) {
        // A new database per case keeps the queries below to one account row, one till line and
        // one item.
        test::TestDatabase db;
        test::addStock(db, 7, 1, QStringLiteral("Belt"), c.total, 4.5);
        StockSaleSession sale;
        ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
        sale.chooseItem(7);
        sale.setCount(c.count);
        sale.setDiscounting(!c.discount.isNull());
        sale.setDiscount(c.discount, parseMoney(c.discount));
        // Only text that was typed and could not be used is reported. The null and the blank
        // discount are passed over without a word.
        const bool unread = c.discount == u"abc" || c.discount == u"-1.00";
        EXPECT_EQ(textsOf(sale.add()),
                  unread ? QStringList{QStringLiteral("Discount '%1' could not be read; no "
                                                      "discount given")
                                           .arg(c.discount)}
                         : QStringList())
            << c.total << c.discount.toStdString();
        EXPECT_DOUBLE_EQ(db.scalar("SELECT MoneyValue FROM accounts").toDouble(), c.money);
        EXPECT_DOUBLE_EQ(db.scalar("SELECT DiscountValue FROM accounts").toDouble(),
                         c.discountTaken);
        // The till line shows the money after the discount, the same figure as the account row.
        EXPECT_DOUBLE_EQ(db.scalar("SELECT TillItemCost FROM till").toDouble(), c.money);
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), c.totalAfter);
    }
}

TEST(StockSale, RefusedLinesWriteNothing)
{
    struct Case
    {
        const char *what;
        // -1 leaves the count as chooseItem() set it, which is the very state the first case is
        // about.
        qint32 count;
        QString discount;
    };
    // The second case is one penny over the line: 2 x 4.50 = 9.00 against 9.01. The table above
    // shows that exactly 9.00 is accepted.
    const QList<Case> cases = {
        {"a double-clicked item starts at count 0", -1, QString()},
        {"a discount over the line", 2, QStringLiteral("9.01")},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        test::addStock(db, 7, 1, QStringLiteral("Belt"), 5, 4.5);
        StockSaleSession sale;
        ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
        sale.chooseItem(7);
        EXPECT_EQ(sale.count(), 0) << c.what;
        if (c.count >= 0)
            sale.setCount(c.count);
        sale.setDiscounting(!c.discount.isNull());
        sale.setDiscount(c.discount, parseMoney(c.discount));
        const StockTransition refused = sale.add();
        EXPECT_EQ(textsOf(refused), QStringList{InvalidSale}) << c.what;
        EXPECT_FALSE(refused.backToBooking) << c.what;
        // The item stays chosen, so the user can correct the count or discount and add again.
        EXPECT_TRUE(sale.entering()) << "the page is left as it was: " << c.what;
        EXPECT_EQ(rowsOf(db, "accounts") + rowsOf(db, "till"), 0) << c.what;
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 5) << c.what;
    }
}

TEST(StockSale, AFailedStockCountUndoesTheAccountRowAndTillLine)
{
    test::TestDatabase db;
    test::addStock(db, 7, 1, QStringLiteral("Belt"), 5, 4.5);
    // The trigger makes SQLite abort an update of stock, so the sale fails on the count while
    // inserts into accounts and till are still possible.
    db.exec("CREATE TRIGGER refuse_count BEFORE UPDATE ON stock BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
    StockSaleSession sale;
    ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
    sale.readBarcode(QStringLiteral("7"));
    const StockTransition failed = sale.add();
    EXPECT_EQ(textsOf(failed),
              QStringList{QStringLiteral("Unable to POST Stock Total [CB:L3369]")});
    // A failed write returns to booking, unlike a refused entry, which keeps the page open.
    EXPECT_TRUE(failed.backToBooking);
    EXPECT_EQ(rowsOf(db, "accounts") + rowsOf(db, "till"), 0);
    // The running total must not include a sale that was undone.
    EXPECT_EQ(sale.totalPayable(), Money());
}

// Nine digits lose the first, so 900000007 and 800000007 both leave 00000007, which is 7. Eight
// digits are read whole, and spaces around a number are ignored.
TEST(StockSale, TheBarcodeBoxDropsTheKindOfALongEntry)
{
    struct Case
    {
        QString typed;
        // A variant holding the item number, or one of two types that tell an empty box from an
        // unreadable one.
        StockBarcode read;
    };
    const QList<Case> cases = {
        {QStringLiteral("900000007"), 7},
        {QStringLiteral("800000007"), 7}, // whatever the kind
        {QStringLiteral("00000007"), 7},
        {QStringLiteral(" 7 "), 7},
        {QStringLiteral("   "), StockBarcodeEmpty{}},
        {QStringLiteral("7a"), StockBarcodeInvalid{}},
    };
    for (const Case &c : cases) {
        const StockBarcode read = readStockBarcode(c.typed);
        EXPECT_EQ(read.index(), c.read.index()) << c.typed.toStdString();
        // The number is compared only when both sides hold one, as std::get on another alternative
        // would throw.
        if (read.index() == c.read.index() && std::holds_alternative<qint32>(read)) {
            EXPECT_EQ(std::get<qint32>(read), std::get<qint32>(c.read));
        }
    }
}

TEST(StockSale, TheBarcodeBoxFindsOnlyItemsShown)
{
    test::TestDatabase db;
    // The display order, not the Unique, decides the place in the list: Belt with 2 comes before
    // Suit with 3, and Gloves with 1 drops out for having no count.
    test::addStock(db, 7, 2, QStringLiteral("Belt"), 5, 4.5, QStringLiteral("BELTS"));
    test::addStock(db, 8, 1, QStringLiteral("Gloves"), 0, 9.0);
    // The space in front of this category and the one after it in setCategory() below must both be
    // ignored for the Suit to be found.
    test::addStock(db, 9, 3, QStringLiteral("Suit"), 2, 20.0, QStringLiteral(" CLOTHING"));
    StockSaleSession sale;
    ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
    ASSERT_EQ(sale.items().size(), 2) << "an item with no count is not shown";
    EXPECT_EQ(sale.items().first().integer(tolvane::fields::stock::Unique), 7);

    const QString notFound = QStringLiteral(
        "Unable to locate the stock item specified.\nOnly stock with non-zero values are shown / "
        "valid. [CB:L3759]");
    // Item 8 is in the table, but with a Total of 0 it is not in the session's list, which is
    // where the code is looked up.
    EXPECT_EQ(textsOf(sale.readBarcode(QStringLiteral("900000008"))), QStringList{notFound});
    EXPECT_TRUE(sale.clearsBarcode());
    EXPECT_EQ(textsOf(sale.readBarcode(QStringLiteral(""))),
              QStringList{QStringLiteral("The entry in the bar code box is invalid. [CB:L3743]")});

    ASSERT_TRUE(textsOf(sale.setCategory(QStringLiteral("CLOTHING "))).isEmpty());
    ASSERT_EQ(sale.items().size(), 1) << "categories compare trimmed";
    // The Belt was shown before the category was set; now it is filtered out, so its code is no
    // longer found.
    EXPECT_EQ(textsOf(sale.readBarcode(QStringLiteral("7"))), QStringList{notFound});
    EXPECT_TRUE(textsOf(sale.readBarcode(QStringLiteral("900000009"))).isEmpty());
    EXPECT_TRUE(sale.entering());
    EXPECT_EQ(sale.count(), 1);
    // The most that can be sold is the Suit's Total of 2.
    EXPECT_EQ(sale.maximum(), 2);

    // A session that was never opened is enough here, since text that is no number is turned down
    // without a list. This case has its own message code and goes back to booking.
    const StockTransition invalid = StockSaleSession().readBarcode(QStringLiteral("abc"));
    EXPECT_EQ(textsOf(invalid),
              QStringList{QStringLiteral("The entry in the bar code box is invalid. [CB:L3760]")});
    EXPECT_TRUE(invalid.backToBooking);
}

TEST(StockSale, AScannedLabelServesOneItemThenReturns)
{
    test::TestDatabase db;
    test::addStock(db, 7, 1, QStringLiteral("Belt"), 5, 4.5);
    test::addStock(db, 8, 2, QStringLiteral("Gloves"), 0, 9.0);
    StockSaleSession sale;
    // Item 8 exists with a count of 0, so the page opens but the label finds nothing to sell.
    const StockTransition missing = sale.openFromBarcode(test::stockDesk(), QStringLiteral("8"));
    EXPECT_FALSE(missing.backToBooking) << "the page stays open with the mark set";
    EXPECT_EQ(missing.messages.size(), 1);
    EXPECT_TRUE(sale.marker());
    // Cancelling clears the mark; left set, it would send a later sale back to booking after one
    // item.
    EXPECT_TRUE(sale.cancel().backToBooking);
    EXPECT_FALSE(sale.marker());

    ASSERT_TRUE(
        textsOf(sale.openFromBarcode(test::stockDesk(), QStringLiteral("00000007"))).isEmpty());
    EXPECT_EQ(sale.count(), 1);
    const StockTransition sold = sale.add();
    // The mark set by openFromBarcode() makes add() return to booking, although the Belt still has
    // four left.
    EXPECT_TRUE(sold.backToBooking);
    EXPECT_TRUE(sold.messages.isEmpty());
    EXPECT_FALSE(sale.marker());
    EXPECT_EQ(sale.totalPayable(), Money()) << "the running totals start again";
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 7").toInt(), 4);
}

TEST(StockSale, SellingTheLastItemOrHavingNoneClosesThePage)
{
    test::TestDatabase db;
    StockSaleSession sale;
    // With an empty stock table open() itself reports that there is nothing to sell. The same
    // session can be opened again once an item exists.
    EXPECT_EQ(
        textsOf(sale.open(test::stockDesk())),
        QStringList{QStringLiteral("No Stock Records available with non-zero total [CB:L3290]")});
    test::addStock(db, 7, 1, QStringLiteral("Belt"), 2, 4.5);
    ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
    sale.chooseItem(7);
    sale.setCount(3);
    // setCount() lowers 3 to the item's Total of 2 instead of refusing it.
    EXPECT_EQ(sale.count(), 2) << "never more than the item's count";
    // The sale succeeds, and the message comes from the list being empty afterwards; its code,
    // L4230, tells it from the one given on opening.
    const StockTransition soldOut = sale.add();
    EXPECT_EQ(textsOf(soldOut), QStringList{QStringLiteral(
                                    "No Stock Records available with non-zero total [CB:L4230]")});
    EXPECT_TRUE(soldOut.backToBooking);
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 0);
}

// Another program sells from the item while the page shows it: the page's sale is refused once
// its count no longer holds, nothing of it is written, and the page shows what is left.
TEST(StockSale, ASaleIsRefusedWhenAnotherProgramSoldTheCountMeanwhile)
{
    const struct
    {
        int soldElsewhere;
        // The page wants 2 of 5. Three sold elsewhere leave exactly 2, which is enough; four or
        // five leave 1 or 0, and the sale is refused.
        bool added;
    } cases[] = {{3, true}, {4, false}, {5, false}};
    for (const auto &c : cases) {
        test::TestDatabase db;
        test::addStock(db, 7, 1, QStringLiteral("Belt"), 5, 4.5);
        // The Mitts keep the list from becoming empty, so the page stays open even when no Belt is
        // left.
        test::addStock(db, 8, 2, QStringLiteral("Mitts"), 3, 9.0);
        StockSaleSession sale;
        ASSERT_TRUE(textsOf(sale.open(test::stockDesk())).isEmpty());
        ASSERT_TRUE(textsOf(sale.readBarcode(QStringLiteral("7"))).isEmpty());
        sale.setCount(2);
        const test::OtherProgram other;
        // This runs after the session has read its list, so the session still believes in five
        // Belts when add() is called.
        other.exec("UPDATE stock SET Total = Total - ? WHERE \"Unique\" = 7", {c.soldElsewhere});

        const StockTransition added = sale.add();
        const int left = 5 - c.soldElsewhere;
        EXPECT_FALSE(added.backToBooking) << c.soldElsewhere;
        if (c.added) {
            EXPECT_TRUE(textsOf(added).isEmpty());
            EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 7").toInt(), left - 2);
            continue;
        }
        EXPECT_EQ(textsOf(added), QStringList{QStringLiteral("Only %1 of Belt left in stock; "
                                                             "nothing has been sold. [CB:L3369]")
                                                  .arg(left)});
        EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 7").toInt(), left);
        EXPECT_EQ(rowsOf(db, "accounts") + rowsOf(db, "till"), 0);
        // The refusal also refreshes the session, so the next attempt starts from the true count.
        EXPECT_EQ(sale.maximum(), left) << "the page shows the count as it is now";
        EXPECT_LE(sale.count(), left);
        EXPECT_EQ(sale.totalPayable(), Money());
    }
}
