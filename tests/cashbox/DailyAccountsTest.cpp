/*
 * Checks the figures behind two reports against rows written by hand. dailyAccounts reads one
 * day's accounts and splits them by TransType, with a balance for each group; classList turns the
 * bookings of one desk into sorted lines, a balance and the instructor's payment, which
 * workOutInstructorPay has to work out first. The operations take no database argument, so a test
 * builds its CloseFixture before calling them.
 */
#include "cashbox/core/DailyAccounts.h"

#include "CloseFixture.h"
#include "cashbox/core/ClassList.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// Writes the day both as separate texts, such as "2024", "03" and "12", and as a date. The value
// is stored with the sign given, so a debit has to be passed as a negative amount.
void account(const test::CloseFixture &fixture, const QDate &day, const QString &text,
             const QString &type, double value, bool stock = false, int count = 0, int invoice = 0)
{
    fixture.db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
                    "\"Transaction\", TransType, MoneyValue, Stock, NumofStock, InvoiceNumber) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {day.toString("yyyy"), day.toString("MM"), day.toString("dd"), day, text, type,
                     value, stock ? 1 : 0, count, invoice});
}

} // namespace

TEST(DailyAccounts, CreditsBeforeDebitsEachWithItsBalance)
{
    test::CloseFixture fixture;
    const QDate day(2024, 3, 12);
    // A debit goes in first on purpose: credits come first in the result whatever the order of the
    // rows.
    account(fixture, day, "Prepaid ticket (debit record) for member # 3", "D", -4.00);
    account(fixture, day, "Fees for: Karate", "C", 12.00);
    account(fixture, day, "Belt", "C", 7.50, true, 1, 17);
    account(fixture, day, "Fees paid to: Ann Lee", "D", -6.00);
    // A row of the next day; if it were read, the credits would come to 39.50 instead of 19.50.
    account(fixture, day.addDays(1), "Fees for: Yoga", "C", 20.00);

    const Result<DailyAccounts> accounts = dailyAccounts(day);
    ASSERT_TRUE(accounts);
    ASSERT_EQ(accounts->groups.size(), 2);
    const DailyAccountGroup &credits = accounts->groups[0];
    EXPECT_EQ(credits.transType, "C");
    ASSERT_EQ(credits.lines.size(), 2);
    EXPECT_EQ(credits.lines[0].transaction, "Fees for: Karate");
    EXPECT_TRUE(credits.lines[1].stock);
    EXPECT_EQ(credits.lines[1].count, 1);
    EXPECT_EQ(credits.lines[1].invoiceNumber, 17);
    EXPECT_EQ(credits.balance, Money::fromDouble(19.5));
    const DailyAccountGroup &debits = accounts->groups[1];
    EXPECT_EQ(debits.transType, "D");
    EXPECT_EQ(debits.lines.size(), 2);
    // -4.00 and -6.00 make -10.00; the balance keeps the sign of the debits.
    EXPECT_EQ(debits.balance, Money::fromDouble(-10));

    // 14 March has no rows. That is a success with an empty result, not a failure, and the caller
    // has a separate message for it.
    const Result<DailyAccounts> empty = dailyAccounts(day.addDays(2));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(noDailyAccountsMessage(day.addDays(2)),
              "No accounts records found for 14/03/2024. [CB:L8104]");
}

TEST(ClassList, OnlyTheDesksDayAndGroupWithThePaymentActuallyMade)
{
    test::CloseFixture fixture;
    fixture.centre(40, "0");
    const Desk desk{QDate(2024, 3, 12), 3};
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    // Stored out of order and in mixed case: the list sorts by surname ignoring case, otherwise
    // "baker" would come after "Gail Green".
    fixture.booking(desk, 2, "Bob", "baker", 5.00, "AD");
    fixture.booking(desk, 1, "Ann", "Archer", 5.00, "AD");
    fixture.guest(desk, "Gail Green", 3.00);
    // Two bookings that must stay out, one from the day before and one of group 4; either would
    // add 9.00 to the balance.
    fixture.booking({desk.day.addDays(-1), 3}, 4, "Old", "Day", 9.00, "AD");
    fixture.booking({desk.day, 4}, 5, "Other", "Group", 9.00, "AD");
    const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
    ASSERT_TRUE(pay);

    const Result<ClassList> list = classList(desk, session, *pay);
    ASSERT_TRUE(list);
    QStringList names;
    for (const ClassListLine &line : list->lines)
        names << line.surname;
    EXPECT_EQ(names, QStringList({"Archer", "baker", "Gail Green"}));
    // 5.00 + 5.00 + 3.00, the guest included.
    EXPECT_EQ(list->balance, Money::fromDouble(13));
    ASSERT_TRUE(list->payment);
    // 40 percent of the 13.00 taken is 5.20.
    EXPECT_EQ(list->payment->amount, Money::fromDouble(5.2));
    EXPECT_EQ(list->payment->instructor, "Ann Lee");
    EXPECT_EQ(list->sessionTitle, "( 18:00:00 ) Karate (5)");
    // Empty parts of the address keep their commas.
    EXPECT_EQ(list->centre.addressLine, "1 Mill Lane,,Harrowby,,HB1 2CD");

    // Without a session and a payment the list is still made, with a fixed title and no payment
    // line.
    const Result<ClassList> unpaid = classList(desk, std::nullopt, std::nullopt);
    ASSERT_TRUE(unpaid);
    EXPECT_FALSE(unpaid->payment);
    EXPECT_EQ(unpaid->sessionTitle, "* CLASS NAME UNAVAILABLE *");
}
