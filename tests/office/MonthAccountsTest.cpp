/*
 * Checks the month accounts against a real database: filling a month from the payments table,
 * storing and correcting manual entries, summing a month, and deleting rows together with their
 * stock and invoice effects. Each test writes its starting rows with plain SQL, calls one office
 * function and reads the tables back, so both the returned result and the stored rows are checked.
 * setUpMonth works only on a month without rows, which is why tests that repeat a month take a new
 * database for each case. The deletion tests share addSale, which links one account row to one
 * stock item and one invoice.
 */
#include "office/core/MonthAccounts.h"

#include "office/core/AccountDeletion.h"
#include "office/core/MonthSetup.h"
#include "support/OtherProgram.h"
#include "support/StatementLog.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

Money pounds(double value)
{
    return Money::fromDouble(value);
}

// The days come back in key order, so a test compares the order in which the rows were written as
// well as their days. Unique is quoted because it is an SQL keyword.
QStringList accountDays(const test::TestDatabase &db)
{
    QStringList days;
    QSqlQuery rows = db.exec("SELECT AccountDay FROM accounts ORDER BY \"Unique\"");
    while (rows.next())
        days << rows.value(0).toString();
    return days;
}

// PWeek 1 with PMonth 0 marks the payment as weekly. The payment day counts from Sunday as 0, so 1
// is Monday and 5 is Friday.
void addWeekly(const test::TestDatabase &db, const QString &description, int paymentDay)
{
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, PaymentDay, PaymentType, Value) "
            "VALUES (1, 0, ?, ?, 'D', -10)",
            {description, paymentDay});
}

} // namespace

TEST(MonthSetup, AMonthlyPaymentGivesOneRowOnItsDay)
{
    test::TestDatabase db;
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, PayTypeMonth, "
            "PaymentType, Value) VALUES (0, 1, 'Rent', '05', 'CQ', 'D', -250)");
    // The Result fails only when the set-up as a whole is refused. Single payments that could not
    // be written are listed in failedRows instead.
    const Result<MonthSetupOutcome> setup = setUpMonth(2009, 3);
    ASSERT_TRUE(setup) << setup.failure().text().toStdString();
    EXPECT_EQ(setup->written, 1);
    EXPECT_TRUE(setup->failedRows.isEmpty());
    QSqlQuery row = db.exec("SELECT AccountDay, AccountMonth, AccountYear, AccountDate, "
                            "\"Transaction\", TransType, MoneyValue, Stock, Stocknumb, "
                            "NumofStock, Invoice, InvoiceNumber FROM accounts");
    ASSERT_TRUE(row.next());
    // The stored text joins the payment type and the description: CQ and Rent become "(CQ) Rent".
    // Day and month keep their leading zero, and the stock and invoice columns are expected as 0
    // and not as null.
    const QVariantList expected{"05", "03", "2009", "2009-03-05", "(CQ) Rent", "D", -250.0, 0, 0,
                                0,    0,    0};
    // Fields are compared as text because the driver may return another number type than the list
    // holds; -250 as an integer and -250.0 as a double both read "-250".
    for (int field = 0; field < expected.size(); ++field)
        EXPECT_EQ(row.value(field).toString(), expected[field].toString()) << field;
    EXPECT_FALSE(row.next());
}

TEST(MonthSetup, AWeeklyPaymentLandsOnEveryDayOfItsWeekday)
{
    // March 2021 has five Mondays, 1 to 29, but only four Sundays, 7 to 28. December has a fifth
    // Friday on its last day, the 31st, which a month length counted one short would lose.
    struct Case
    {
        int year, month, paymentDay;
        QStringList days;
    } cases[] = {
        // March 2021 begins on a Monday.
        {2021, 3, 1, {"01", "08", "15", "22", "29"}},
        {2021, 3, 0, {"07", "14", "21", "28"}},
        // December counts its 31 days up to January of the next year.
        {2021, 12, 5, {"03", "10", "17", "24", "31"}},
    };
    for (const Case &c : cases) {
        // The first two cases use the same month, so a shared database would have the second one
        // refused because March already holds rows.
        test::TestDatabase db;
        addWeekly(db, QStringLiteral("Cleaner"), c.paymentDay);
        ASSERT_TRUE(setUpMonth(c.year, c.month));
        EXPECT_EQ(accountDays(db), c.days) << c.year << "-" << c.month << " day " << c.paymentDay;
        // Counts only rows with the right month, year, text and value. The month is padded to two
        // digits, so 3 is looked up as "03", the way it is stored.
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts WHERE AccountMonth = ? AND "
                            "AccountYear = ? AND \"Transaction\" = 'Cleaner' AND MoneyValue = -10",
                            {QStringLiteral("%1").arg(c.month, 2, 10, QLatin1Char('0')),
                             QString::number(c.year)})
                      .toInt(),
                  c.days.size());
    }
}

// A monthly payment on a day the month does not have fails as a row of its own; the rows around
// it are still written, and no row without its date is left for reports to lose.
TEST(MonthSetup, ADayTheMonthDoesNotHaveFailsAndTheSetUpGoesOn)
{
    // The days list tells what should be left: "05" alone when the Hall payment has no such day,
    // both days when it has. 2024 is a leap year, so day 29 exists in its February and day 30 does
    // not.
    const struct
    {
        int year, month;
        const char *day;
        QStringList days;
    } cases[] = {
        {2021, 2, "31", {"05"}}, {2024, 2, "30", {"05"}},       {2024, 2, "29", {"05", "29"}},
        {2021, 4, "31", {"05"}}, {2021, 3, "31", {"05", "31"}},
    };
    for (const auto &c : cases) {
        test::TestDatabase db;
        // Rent on the 5th fits every month, so it shows that one failing payment does not take the
        // others with it.
        db.exec("INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, PayTypeMonth, "
                "PaymentType, Value) VALUES (0, 1, 'Rent', '05', 'CQ', 'D', -250), "
                "(0, 1, 'Hall', ?, 'SO', 'D', -40)",
                {QString::fromLatin1(c.day)});
        const Result<MonthSetupOutcome> setup = setUpMonth(c.year, c.month);
        ASSERT_TRUE(setup) << setup.failure().text().toStdString();
        // One expected day means that only Rent was written, so exactly one failure message is
        // due.
        const bool missing = c.days.size() == 1;
        EXPECT_EQ(setup->failedRows,
                  missing ? QStringList{QStringLiteral("Unable to add a MONTHLY account record "
                                                       "(accounts setup). [TL:L3456]")}
                          : QStringList())
            << c.year << "-" << c.month << " day " << c.day;
        EXPECT_EQ(accountDays(db), c.days) << c.year << "-" << c.month << " day " << c.day;
        EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts WHERE AccountDate IS NULL").toInt(), 0);
    }
}

// The check for rows already there and the rows written are one transaction: while another
// program sets the month up, this set-up neither finds the month empty nor adds to it.
TEST(MonthSetup, TwoSetUpsOfOneMonthFromTwoProgramsGiveOneMonthOfRows)
{
    test::TestDatabase db;
    addWeekly(db, QStringLiteral("Cleaner"), 1);
    // Without a waiting time a locked database answers at once, so the set-up below fails right
    // away instead of waiting for a lock that this same test releases later.
    db.exec("PRAGMA busy_timeout = 0");
    {
        const test::OtherProgram other;
        // Takes the write lock straight away and holds it until the COMMIT below, which keeps the
        // other program's row invisible to this connection.
        other.exec("BEGIN IMMEDIATE");
        other.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
                   "\"Transaction\", MoneyValue) VALUES ('2021', '03', '01', '2021-03-01', "
                   "'Cleaner', -10)");
        const Result<MonthSetupOutcome> during = setUpMonth(2021, 3);
        EXPECT_FALSE(during) << "the month is being set up by the other program";
        // Zero shows two things: the other program's uncommitted row is not seen, and the refused
        // set-up left no row of its own.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 0);
        // From here on the row of the other program is visible, so the next set-up is refused for
        // a different reason: the month is no longer empty.
        other.exec("COMMIT");
    }
    const Result<MonthSetupOutcome> after = setUpMonth(2021, 3);
    ASSERT_FALSE(after);
    // A month that is already filled is a Warning to the user. The count of 1 below is the other
    // program's row alone.
    EXPECT_EQ(after.failure().kind(), MessageKind::Warning);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 1);

    // A month set up alone gets each of its rows once. The write lock is taken before the month
    // is looked at: a check before it could find the month empty while another program fills it.
    const test::StatementLog log;
    ASSERT_TRUE(setUpMonth(2021, 4));
    // April 2021 begins on a Thursday, so its Mondays are the 5th, 12th, 19th and 26th, which
    // makes four rows.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts WHERE AccountMonth = '04'").toInt(), 4);
    const QStringList &run = log.statements();
    const qsizetype begin = run.indexOf(QStringLiteral("BEGIN IMMEDIATE"));
    // indexOf with a regular expression needs the whole statement to match. The quoted table name
    // keeps the test's own count above from matching, because that one writes accounts without
    // quotes.
    const qsizetype check =
        run.indexOf(QRegularExpression(QStringLiteral(R"(SELECT .* FROM "accounts" WHERE .*)")));
    ASSERT_NE(check, -1) << run.join(u'\n').toStdString();
    // This check is needed beside the comparison below: a missing BEGIN IMMEDIATE gives -1, and -1
    // is less than any position found.
    EXPECT_NE(begin, -1);
    EXPECT_LT(begin, check) << run.join(u'\n').toStdString();
}

TEST(MonthSetup, IsRefusedForAMonthWithAnyRowOrWithoutPayments)
{
    test::TestDatabase db;
    // A fee row that no set-up wrote is enough to block the month, because any row of that month
    // and year counts.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, \"Transaction\", "
            "RandomCode, MoneyValue) VALUES ('2021', '03', '12', 'Fees for: Karate', 'X1', 30)");
    addWeekly(db, QStringLiteral("Cleaner"), 1);
    const Result<MonthSetupOutcome> full = setUpMonth(2021, 3);
    ASSERT_FALSE(full);
    EXPECT_EQ(full.failure().text(),
              QStringLiteral("Unable to continue because there are already records in the\r"
                             " Accounts database for the specified month and year! [TL:L3062]"));
    EXPECT_EQ(full.failure().kind(), MessageKind::Warning);

    // April is still empty, so with the payments gone the only reason left to refuse is the
    // missing payments.
    db.exec("DELETE FROM payments");
    const Result<MonthSetupOutcome> none = setUpMonth(2021, 4);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.failure().text(),
              QStringLiteral("Unable to continue because there are NO "
                             "records in the PAYMENTS database! [TL:L3074]"));
    // The one row left is the fee from the start; neither refusal wrote anything.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 1);
}

TEST(MonthAccounts, ACreditIsStoredPositiveAndADebitNegative)
{
    // The code alone decides the sign and the typed sign is dropped: C with -20 is stored as 20,
    // while D with -20 stays -20 and is not turned around. Zero stays zero under D.
    struct Case
    {
        const char *code;
        double typed, stored;
    } cases[] = {{"D", 20, -20}, {"C", -20, 20}, {"D", -20, -20}, {"C", 20, 20}, {"D", 0, 0}};
    for (const Case &c : cases) {
        test::TestDatabase db;
        // Key 0 asks for a new row, and the Result holds the key of the row that was written.
        // Passing an existing key updates that row instead, as the next test does.
        const Result<qint32> key =
            storeManualEntry(0, {QDate(2021, 3, 9), QStringLiteral("Hall hire"),
                                 QLatin1String(c.code), pounds(c.typed)});
        ASSERT_TRUE(key);
        QSqlQuery row = db.exec("SELECT MoneyValue, TransType, Stock, AccountDay, AccountDate "
                                "FROM accounts WHERE \"Unique\" = ?",
                                {*key});
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toDouble(), c.stored) << c.code << " " << c.typed;
        EXPECT_EQ(row.value(1).toString(), QLatin1String(c.code));
        EXPECT_EQ(row.value(2).toInt(), 0);
        EXPECT_EQ(row.value(3).toString(), QStringLiteral("09"));
        EXPECT_EQ(row.value(4).toString(), QStringLiteral("2021-03-09"));
    }
}

TEST(MonthAccounts, AnUpdateMovesTheDayTextsAndTheDate)
{
    test::TestDatabase db;
    const AccountEntry entry{QDate(2021, 3, 9), QStringLiteral("Hall hire"), QStringLiteral("C"),
                             pounds(5)};
    const Result<qint32> key = storeManualEntry(0, entry);
    ASSERT_TRUE(key);
    // Only the day changes in the copy, so a difference in the stored row comes from the move from
    // the 9th to the 23rd.
    AccountEntry moved = entry;
    moved.day = QDate(2021, 3, 23);
    ASSERT_TRUE(storeManualEntry(*key, moved));
    // The date is stored twice, as separate day text and as a full date. Both have to move
    // together, or the same entry would show different days depending on the column read.
    EXPECT_EQ(db.scalar("SELECT AccountDay || ' ' || AccountDate FROM accounts").toString(),
              QStringLiteral("23 2021-03-23"));
    // Still one row, so the second call changed the entry and did not add another.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 1);
}

TEST(MonthAccounts, CountsInvalidEntriesWithTheWordingOfTheirNumber)
{
    // Each invalid field adds one. Two spaces count as an empty description, which makes 1; a null
    // date with an empty description makes 2; the unknown code X with no amount makes 2. The store
    // only changes the code in the message, L3330 for Save and L3402 for Update.
    struct Case
    {
        AccountEntry entry;
        EntryStore store;
        QString message;
    } cases[] = {
        {{QDate(2021, 3, 1), QStringLiteral("  "), QStringLiteral("C"), pounds(1)},
         EntryStore::Save,
         "1 entry has invalid data! please correct and try again [TL:L3330]"},
        {{QDate(), QString(), QStringLiteral("D"), pounds(1)},
         EntryStore::Save,
         "2 entries have invalid data! please correct and try again [TL:L3330]"},
        {{QDate(2021, 3, 1), QStringLiteral("Rent"), QStringLiteral("X"), std::nullopt},
         EntryStore::Update,
         "2 entries have invalid data! please correct and try again [TL:L3402]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(invalidEntryText(countInvalidEntry(c.entry), c.store), c.message);
    // An amount of 0 is valid; only a missing amount counts as invalid.
    EXPECT_EQ(countInvalidEntry(
                  {QDate(2021, 3, 1), QStringLiteral("Rent"), QStringLiteral("D"), pounds(0)}),
              0);
}

TEST(MonthAccounts, TheBalanceIsTheExactSumOfTheMonth)
{
    test::TestDatabase db;
    // The last two rows share only the year or only the month with March 2021 and must stay out.
    // Added as doubles, 0.1 and 0.2 do not make exactly 0.3, so an exact sum is needed to reach
    // the result below.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, MoneyValue) VALUES "
            "('2021', '03', '01', 0.1), ('2021', '03', '02', 0.2), ('2021', '03', '31', -0.3001), "
            "('2021', '04', '01', 100), ('2020', '03', '01', 100)");
    const Result<QList<Row>> march = Table(tables::accounts).rows(monthRows(2021, 3));
    ASSERT_TRUE(march);
    EXPECT_EQ(march->size(), 3);
    // 0.1 + 0.2 - 0.3001 is -0.0001, which is -1 unit: a Money unit is a ten-thousandth of a
    // pound.
    EXPECT_EQ(balanceOf(*march), Money::fromUnits(-1));
}

namespace {

// A stock sale of `sold` of item 1 with an invoice numbered 7.
void addSale(const test::TestDatabase &db, int total, int sold)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Netcost) "
            "VALUES (1, 1, 'Gloves', ?, 12.5)",
            {total});
    db.exec("INSERT INTO invoices (Invoicekey, InvoiceNumber, ItemDescription, NumberSold) "
            "VALUES (7, 7, 'Gloves', ?)",
            {sold});
    // An invoice that has nothing to do with the sale. Tests look for it afterwards to see that
    // only number 7 was removed.
    db.exec("INSERT INTO invoices (Invoicekey, InvoiceNumber, ItemDescription) "
            "VALUES (8, 8, 'Mitts')");
    // Row 40 points to the item through Stock and Stocknumb, and to the invoice through Invoice
    // and InvoiceNumber. Its value follows the count, so 2 sold at 12.5 give 25.
    db.exec("INSERT INTO accounts (\"Unique\", AccountYear, AccountMonth, AccountDay, "
            "\"Transaction\", Stock, Stocknumb, NumofStock, Invoice, InvoiceNumber, MoneyValue) "
            "VALUES (40, '2021', '03', '04', 'Gloves', 1, 1, ?, 1, 7, ?)",
            {sold, 12.5 * sold});
}

} // namespace

TEST(AccountDeletion, AStockSaleGivesItsCountBackUnlessTheCountIsNotKept)
{
    struct Case
    {
        // The sold count goes back on the total: 3 + 3 = 6 and 998 + 1 = 999. A total that already
        // stands at 999 or above is a count that is not kept, so 999 and 1200 stay as they are
        // whatever was sold.
        int total, sold, after;
    } cases[] = {{3, 3, 6}, {0, 2, 2}, {998, 1, 999}, {999, 2, 999}, {1200, 2, 1200}};
    for (const Case &c : cases) {
        test::TestDatabase db;
        addSale(db, c.total, c.sold);
        const Result<AccountDeletion> deleted = deleteAccountRow(40, WhenItemGone::Ask);
        ASSERT_TRUE(deleted);
        EXPECT_EQ(deleted->done, DeletionDone::Deleted);
        EXPECT_TRUE(deleted->notes.isEmpty());
        EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), c.after) << c.total;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT group_concat(InvoiceNumber) FROM invoices").toString(),
                  QStringLiteral("8"));
    }
}

TEST(AccountDeletion, ASaleWhoseItemIsGoneIsDeletedOnlyWhenTheUserSaysSo)
{
    test::TestDatabase db;
    addSale(db, 5, 2);
    // With the item gone there is no total to give the count back to, which is the case the user
    // has to decide.
    db.exec("DELETE FROM stock");
    const Result<AccountDeletion> asked = deleteAccountRow(40, WhenItemGone::Ask);
    ASSERT_TRUE(asked);
    // Asking is a successful Result with ItemGone, not a failure. At this point nothing may have
    // been changed, since the user can still say no.
    EXPECT_EQ(asked->done, DeletionDone::ItemGone);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM invoices").toInt(), 2) << "the invoice stays too";

    // The second call repeats the deletion with the user's answer, and now both the sale and its
    // invoice go. The invoice left is number 8.
    const Result<AccountDeletion> anyway = deleteAccountRow(40, WhenItemGone::DeleteAnyway);
    ASSERT_TRUE(anyway);
    EXPECT_EQ(anyway->done, DeletionDone::Deleted);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM invoices").toInt(), 1);
    EXPECT_EQ(itemGoneQuestion(), QStringLiteral("[TL:L3563] Deleting (stock) from Accounts "
                                                 "database:\rThe stock record cannot be found.\r"
                                                 "Do you wish to delete the account record "
                                                 "anyway?"));
}

TEST(AccountDeletion, AMissingInvoiceIsToldAndTheSaleStillGoes)
{
    test::TestDatabase db;
    addSale(db, 5, 2);
    // Only the linked invoice is removed, so the sale still points to number 7 but finds no row.
    db.exec("DELETE FROM invoices WHERE InvoiceNumber = 7");
    const Result<AccountDeletion> deleted = deleteAccountRow(40, WhenItemGone::Ask);
    ASSERT_TRUE(deleted);
    // The missing invoice comes back as a note on a successful deletion. The stock still gets its
    // 2 back, 5 + 2 = 7.
    EXPECT_EQ(deleted->notes,
              QStringList{"Unable to locate Invoice Record for deletion. [TL:L3570]"});
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 7);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
}

TEST(AccountDeletion, AFailedDeleteOfTheSaleLeavesCountAndInvoiceAsTheyWere)
{
    test::TestDatabase db;
    addSale(db, 5, 2);
    // The refusal hits only the delete on accounts, so changes to stock and invoices are still
    // possible. They have to be undone together with it for the three checks at the end to hold.
    db.exec("CREATE TRIGGER refuse BEFORE DELETE ON accounts BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
    const Result<AccountDeletion> deleted = deleteAccountRow(40, WhenItemGone::Ask);
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.failure().text(),
              QStringLiteral("Unable to delete Account Record after Stock Update [TL:L3596]"));
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 5);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM invoices").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 1);
}

TEST(AccountDeletion, ARowThatIsNoSaleIsDeletedAlone)
{
    test::TestDatabase db;
    addSale(db, 5, 2);
    // Row 41 sets no stock or invoice columns, which makes it an ordinary entry beside the sale.
    db.exec("INSERT INTO accounts (\"Unique\", AccountYear, AccountMonth, AccountDay, "
            "MoneyValue) VALUES (41, '2021', '03', '05', -20)");
    ASSERT_TRUE(deleteAccountRow(41, WhenItemGone::Ask));
    // A single key left reads as 40. With both rows still there the text would be "40,41", which
    // toInt turns into 0.
    EXPECT_EQ(db.scalar("SELECT group_concat(\"Unique\") FROM accounts").toInt(), 40);
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 5);
}
