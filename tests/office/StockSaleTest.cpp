/*
 * Tests the stock sale wizard and the writing of a finished sale to the database. StockSale holds
 * the choices and moves through date, item, count, invoice and confirm; next() either advances or
 * returns the failure to show. addStockSale then turns a sale at the confirm stage into an
 * accounts row, a lower stock total and, if chosen, an invoice, all or nothing. It is not handed a
 * database, so each test sets up a TestDatabase before calling it.
 */
#include "office/core/StockSale.h"

#include "office/core/AccountDeletion.h"
#include "office/core/StockCounts.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// The same item that addGloves() stores under key 4. The 5 is the total the wizard believes in and
// caps the count with, whatever total a test puts in the table.
const SaleItem gloves{4, QStringLiteral("Sparring gloves"), 5, Money::fromDouble(12.5), 20};

// Leaves the total to the caller, because the tests vary it to see when a sale lowers it.
void addGloves(const test::TestDatabase &db, int total)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Netcost, VATrate) "
            "VALUES (4, 1, 'Sparring gloves', ?, 12.5, 20)",
            {total});
}

// A sale of `count` gloves on 9 March 2021, taken to the confirm stage.
StockSale saleAtConfirm(int count, InvoiceChoice invoice, qint32 group = 0,
                        const QString &firstLine = {})
{
    StockSale sale(2021, 3);
    sale.setDay(QDate(2021, 3, 9));
    // These checks are EXPECT because the ASSERT macros return without a value, which a function
    // returning a StockSale cannot do.
    EXPECT_TRUE(sale.next());
    sale.chooseItem(gloves);
    EXPECT_TRUE(sale.next());
    sale.setCount(count);
    EXPECT_TRUE(sale.next());
    sale.chooseInvoice(invoice);
    // Group and address are both filled in whatever the invoice choice, so the callers can see
    // that only the chosen one reaches the invoice. The arguments must suit the choice: Group
    // needs a key other than 0 and Typed a first line with text, or next() refuses.
    sale.chooseGroup(group, QStringLiteral("Junior Karate"));
    sale.setAddressLine(0, firstLine);
    sale.setAddressLine(1, QStringLiteral("2 Mill Lane"));
    EXPECT_TRUE(sale.next());
    EXPECT_EQ(sale.stage(), SaleStage::Confirm);
    return sale;
}

} // namespace

// Walks one sale through the stages and tries to leave each of item, count and invoice too early.
// A refusal must keep the stage, so the same object can go on once the missing value is set.
TEST(StockSale, EachStageRefusesWhatIsMissing)
{
    StockSale sale(2021, 3);
    // Until a day is set, the sale stands on the first of the month it was opened for.
    EXPECT_EQ(sale.day(), QDate(2021, 3, 1));
    ASSERT_TRUE(sale.next());
    EXPECT_EQ(sale.summary().dateOfSale, QStringLiteral("01 MARCH 2021"));
    EXPECT_EQ(sale.next().failure().text(),
              QStringLiteral("Stock item needs to be selected. [TL:L4530]"));
    sale.chooseItem(gloves);
    EXPECT_EQ(sale.availableText(), QStringLiteral("of 5 item(s)"));
    ASSERT_TRUE(sale.next());
    EXPECT_EQ(sale.next().failure().text(),
              QStringLiteral("Number of items cannot be zero. [TL:L4503]"));
    sale.setCount(9);
    EXPECT_EQ(sale.count(), 5) << "no more than the item's Total";
    ASSERT_TRUE(sale.next());

    struct Case
    {
        InvoiceChoice choice;
        qint32 group;
        QString firstLine;
        QString failure;
    } cases[] = {
        {InvoiceChoice::Group, 0, {}, "GROUP has not been selected. [TL:L4441]"},
        {InvoiceChoice::Typed, 0, " \t",
         "Minimum requirements - first edit box must contain "
         "text. [TL:L4452]"},
    };
    // All three inputs are set in each round, so nothing from the case before can satisfy the
    // check. Group is judged by its key, since 0 fails although a name is given, and a line of
    // only spaces and tabs counts as empty.
    for (const Case &c : cases) {
        sale.chooseInvoice(c.choice);
        sale.chooseGroup(c.group, QStringLiteral("SELECT GROUP"));
        sale.setAddressLine(0, c.firstLine);
        const Result<> moved = sale.next();
        ASSERT_FALSE(moved);
        EXPECT_EQ(moved.failure().text(), c.failure);
        EXPECT_EQ(sale.stage(), SaleStage::Invoice);
    }
    sale.chooseInvoice(InvoiceChoice::Typed);
    sale.setAddressLine(0, QStringLiteral("Pat Doyle"));
    ASSERT_TRUE(sale.next());
    EXPECT_EQ(sale.summary().invoice, QStringLiteral("Yes"));
    EXPECT_EQ(sale.summary().toWhom, QStringLiteral("Pat Doyle"));
    // Going back clears the summary of the stage returned to. The first step empties the invoice
    // entry; the second, to Count, empties the number of items and resets the invoice choice too.
    sale.previous();
    EXPECT_EQ(sale.summary().invoice, QString());
    sale.previous();
    EXPECT_EQ(sale.stage(), SaleStage::Count);
    EXPECT_EQ(sale.summary().numberOfItems, QString());
    EXPECT_EQ(sale.invoiceChoice(), InvoiceChoice::None);
}

// A total of 999 or more is not counted down. Selling 2 turns 998 into 996 but leaves 999 and 1200
// as they are, and deleting the sale must then give nothing back to those two.
TEST(StockSale, ASaleLowersAKeptCountOnly)
{
    struct Case
    {
        int total, after;
    } cases[] = {{5, 3}, {998, 996}, {999, 999}, {1200, 1200}};
    for (const Case &c : cases) {
        test::TestDatabase db;
        addGloves(db, c.total);
        const Result<StockSaleWritten> written =
            addStockSale(saleAtConfirm(2, InvoiceChoice::None));
        ASSERT_TRUE(written) << written.failure().text().toStdString();
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), c.after) << c.total;
        QSqlQuery row =
            db.exec("SELECT AccountDay, AccountMonth, AccountYear, AccountDate, \"Transaction\", "
                    "TransType, Stock, Stocknumb, NumofStock, MoneyValue, Invoice, InvoiceNumber "
                    "FROM accounts WHERE \"Unique\" = ?",
                    {written->accountRow});
        ASSERT_TRUE(row.next());
        // The 4 is the item's key, although its Stocknumb in the stock table is 1. The value is 2
        // × 12.50 = 25 without the 20% VAT, and both invoice fields are 0 because no invoice was
        // chosen.
        const QVariantList expected{
            "09", "03", "2021", "2021-03-09", "Sparring gloves", "C", 1, 4, 2, 25.0, 0, 0};
        // Comparing as text lets one list hold strings, integers and doubles, whatever type the
        // driver returns for a column.
        for (int field = 0; field < expected.size(); ++field)
            EXPECT_EQ(row.value(field).toString(), expected[field].toString()) << field;

        // Deleting the sale gives back exactly what the sale took.
        ASSERT_TRUE(deleteAccountRow(written->accountRow, WhenItemGone::Ask));
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), c.total);
    }
}

// The existing invoice 11 makes the next key 12, and the number must equal that key. A group
// invoice carries the group's key and a single space in the person fields; a typed one carries the
// address lines and group 0.
TEST(StockSale, AnInvoiceIsNumberedWithItsOwnKeyAndCarriedByTheSale)
{
    struct Case
    {
        InvoiceChoice choice;
        qint32 group;
        QString firstLine;
        qint32 clubnumber;
        QString person1, person2;
    } cases[] = {
        {InvoiceChoice::Group, 35, {}, 35, " ", " "},
        {InvoiceChoice::Typed, 0, "Pat Doyle", 0, "Pat Doyle", "2 Mill Lane"},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        addGloves(db, 5);
        db.exec("INSERT INTO invoices (Invoicekey, InvoiceNumber) VALUES (11, 11)");
        const Result<StockSaleWritten> written =
            addStockSale(saleAtConfirm(2, c.choice, c.group, c.firstLine));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->invoiceNumber, 12);
        QSqlQuery invoice = db.exec(
            "SELECT InvoiceNumber, Year, Month, Day, Printed, ItemDescription, Costperitem, "
            "NumberSold, VATrate, InvoiceTotal, Clubnumber, Person1, Person2 FROM invoices "
            "WHERE Invoicekey = 12");
        ASSERT_TRUE(invoice.next());
        // InvoiceTotal is again the 25.0 without VAT; the rate of 20 is kept in its own column.
        const QVariantList expected{
            12, "2021", "03", "09",         0,         "Sparring gloves", 12.5,
            2,  20.0,   25.0, c.clubnumber, c.person1, c.person2};
        for (int field = 0; field < expected.size(); ++field)
            EXPECT_EQ(invoice.value(field).toString(), expected[field].toString()) << field;
        // Links the two tables: the sale is flagged as invoiced and holds the invoice's number.
        EXPECT_EQ(db.scalar("SELECT Invoice || '/' || InvoiceNumber FROM accounts").toString(),
                  QStringLiteral("1/12"));
    }
}

// Each trigger blocks one of the four writes of an invoiced sale, so a typed invoice is needed to
// reach them all. ABORT undoes only the statement that failed, so the empty tables and the total
// of 5 show that addStockSale itself takes back the writes made before it.
TEST(StockSale, AFailedSaleWritesNothing)
{
    struct Case
    {
        const char *trigger;
        QString failure;
    } cases[] = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'no'); END",
         "An error occured while trying to update the record [TL:L4361]"},
        {"CREATE TRIGGER refuse BEFORE UPDATE ON stock BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Unable to POST Stock Total [TL:L4345]"},
        {"CREATE TRIGGER refuse BEFORE INSERT ON invoices BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Unable to POST new Invoice record [TL:L4313]"},
        {"CREATE TRIGGER refuse BEFORE UPDATE ON invoices BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Problem updating Invoices Table with Invoice number [TL:L4307]"},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        addGloves(db, 5);
        db.exec(QString::fromLatin1(c.trigger));
        const Result<StockSaleWritten> written =
            addStockSale(saleAtConfirm(2, InvoiceChoice::Typed, 0, QStringLiteral("Pat Doyle")));
        ASSERT_FALSE(written);
        EXPECT_EQ(written.failure().text(), c.failure);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0) << c.trigger;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM invoices").toInt(), 0) << c.trigger;
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 5) << c.trigger;
    }
}

// Another program sells gloves while the wizard stands at its last stage: the wizard's sale is
// refused once its count no longer holds, with no invoice or sale row and Total never below 0.
TEST(StockSale, ASaleIsRefusedWhenAnotherProgramSoldTheCountMeanwhile)
{
    // The sale wants 2 of 5. With 3 sold elsewhere, 2 are left and the sale just fits, ending at
    // 0; with 4 or 5 sold, 1 or 0 are left and it must be refused.
    const struct
    {
        int soldElsewhere;
        bool added;
    } cases[] = {{3, true}, {4, false}, {5, false}};
    for (const auto &c : cases) {
        test::TestDatabase db;
        addGloves(db, 5);
        // The sale must reach the confirm stage before the other program writes, so that it still
        // believes in a total of 5.
        StockSale sale = saleAtConfirm(2, InvoiceChoice::Typed, 0, QStringLiteral("Pat Doyle"));
        const test::OtherProgram other;
        other.exec("UPDATE stock SET Total = Total - ? WHERE \"Unique\" = 4", {c.soldElsewhere});

        const Result<StockSaleWritten> written = addStockSale(sale);
        const int left = 5 - c.soldElsewhere;
        ASSERT_EQ(bool(written), c.added) << c.soldElsewhere;
        if (c.added) {
            EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), left - 2);
            continue;
        }
        EXPECT_EQ(written.failure().text(),
                  QStringLiteral("Only %1 of Sparring gloves left in stock; nothing has been "
                                 "sold. [TL:L4345]")
                      .arg(left));
        EXPECT_EQ(written.failure().kind(), MessageKind::Warning);
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), left);
        // Neither count can be negative, so a sum of 0 means that both tables are empty.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt() +
                      db.scalar("SELECT count(*) FROM invoices").toInt(),
                  0);

        // After a refusal the real total is read again and given to the wizard, which returns to
        // the count stage with that total as its new limit and a count lowered to fit.
        const Result<qint32> now = stockTotal(gloves.unique);
        ASSERT_TRUE(now);
        sale.showStockLeft(*now);
        EXPECT_EQ(sale.stage(), SaleStage::Count);
        EXPECT_EQ(sale.highestCount(), left);
        EXPECT_LE(sale.count(), left);
    }
}
