/*
 * Checks how much the instructor is paid and what the payment writes to the accounts. On a close
 * the pay is worked out from the desk's takings, the stored rate and the minimum, then handed to
 * closeSession(), which writes it as a negative amount. The separate minimum payment goes through
 * three calls: the form is read, checked and only then written.
 */
#include "cashbox/core/InstructorPay.h"

#include "CloseFixture.h"
#include "cashbox/core/CloseSession.h"
#include "storage/core/Table.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

const Desk desk{QDate(2024, 3, 12), 0};

} // namespace

TEST(InstructorPay, ShareOrMinimumWrittenByTheClose)
{
    // The last two flags go together with the amount: rateZero is set for a stored 0 as well as
    // for a rate that cannot be read, and rateUnreadable only for the latter.
    struct Case
    {
        const char *name;
        QList<double> takings;
        int percent; // -1: no rate stored
        QString minimum;
        QString instructor;
        double paid;
        QString transaction;
        bool rateZero;
        bool rateUnreadable;
    };
    // The larger of share and minimum is paid, and the text follows the choice: half of 7.00 +
    // 5.00 is 6.00, so a minimum of 10 wins. A rate of 0 does not mean no pay but the whole
    // takings, 12.00, which a minimum of 20 can still exceed. Half of 24.69 stays 12.345 and is
    // not rounded to pence.
    const QList<Case> cases = {
        {"minimum above the share",
         {7.00, 5.00},
         50,
         "10",
         "Ann Lee",
         10.00,
         "Minimum Payment to: Ann Lee",
         false,
         false},
        {"share exact to four decimals",
         {24.69},
         50,
         "",
         "Ann Lee",
         12.345,
         "Fees paid to: Ann Lee",
         false,
         false},
        {"minimum 0 pays the share",
         {12.00},
         50,
         "0",
         "Ann Lee",
         6.00,
         "Fees paid to: Ann Lee",
         false,
         false},
        {"no instructor, share",
         {12.00},
         50,
         "0",
         "",
         6.00,
         "Fees paid to instructor",
         false,
         false},
        {"no instructor, minimum",
         {12.00},
         50,
         "10",
         "",
         10.00,
         "Minimum Payment paid to instructor",
         false,
         false},
        {"rate 0 pays the whole takings",
         {12.00},
         0,
         "5",
         "Ann Lee",
         12.00,
         "Fees paid to: Ann Lee",
         true,
         false},
        {"rate 0, minimum higher",
         {12.00},
         0,
         "20",
         "Ann Lee",
         20.00,
         "Minimum Payment to: Ann Lee",
         true,
         false},
        {"rate unreadable counts as 0",
         {8.00},
         -1,
         "",
         "Ann Lee",
         8.00,
         "Fees paid to: Ann Lee",
         true,
         true},
        {"minimum not an amount counts as 0",
         {8.00},
         25,
         "ten",
         "Ann Lee",
         2.00,
         "Fees paid to: Ann Lee",
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, because the close writes account rows that the next
        // case's query would otherwise find.
        test::CloseFixture fixture;
        fixture.centre(c.percent, c.minimum);
        const DaySession session = fixture.session(5, "Karate", c.instructor);
        for (int i = 0; i < c.takings.size(); ++i)
            fixture.guest(desk, QStringLiteral("Guest %1").arg(i), c.takings[i]);

        const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
        ASSERT_TRUE(pay);
        EXPECT_EQ(pay->amount, Money::fromDouble(c.paid));
        EXPECT_EQ(pay->rateZero, c.rateZero);
        EXPECT_EQ(pay->rateUnreadable, c.rateUnreadable);
        ASSERT_TRUE(closeSession(desk, session, *pay));
        // TransType D picks out the payment to the instructor among whatever else the close
        // writes. It is stored negative because the money leaves the centre.
        EXPECT_EQ(
            fixture.db.scalar("SELECT MoneyValue FROM accounts WHERE TransType = 'D'").toDouble(),
            -c.paid);
        EXPECT_EQ(fixture.db.scalar("SELECT \"Transaction\" FROM accounts WHERE TransType = 'D'")
                      .toString(),
                  c.transaction);
    }
}

TEST(InstructorPay, MinimumPaymentIsRefusedAtZeroAndWrittenOtherwise)
{
    test::CloseFixture fixture;
    // A minimum of 0 still yields a form, so reading it succeeds; it is minimumPaymentAllowed()
    // that refuses. Callers have to ask it before writing.
    fixture.centre(50, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    const Result<MinimumPaymentForm> zero = minimumPaymentForm(session);
    ASSERT_TRUE(zero);
    const Result<> refused = minimumPaymentAllowed(*zero);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().text(), "Instructor minimum payment cannot be zero");

    fixture.db.exec("UPDATE clubnames SET Minimumpayment = '10'");
    // The form is read again because it takes the minimum from clubnames when it is made.
    const Result<MinimumPaymentForm> form = minimumPaymentForm(session);
    ASSERT_TRUE(form);
    EXPECT_TRUE(minimumPaymentAllowed(*form));
    EXPECT_EQ(form->instructor, "Ann Lee");
    EXPECT_EQ(form->minimum, Money::fromDouble(10));
    EXPECT_EQ(form->sessionTitle, "( 18:00:00 ) Karate");
    // Reading and checking the form write nothing; the row appears only with addMinimumPayment().
    // No guest was booked, so the payment does not depend on takings.
    EXPECT_EQ(fixture.db.scalar("SELECT count(*) FROM accounts").toInt(), 0);

    ASSERT_TRUE(addMinimumPayment(desk, *form));
    QSqlQuery row = fixture.db.exec("SELECT \"Transaction\", MoneyValue, TransType, AccountDate, "
                                    "AccountDay, RandomCode FROM accounts");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "Minimum Payment to: Ann Lee");
    EXPECT_EQ(row.value(1).toDouble(), -10.0);
    EXPECT_EQ(row.value(2).toString(), "D");
    EXPECT_EQ(row.value(3).toString(), "2024-03-12");
    EXPECT_EQ(row.value(4).toString(), "12");
    EXPECT_EQ(row.value(5).toString().size(), 12);
    EXPECT_FALSE(row.next());
}
