/*
 * Checks what settling or dropping a debt in cbowing does to the other tables. Paying marks the
 * register, adds an account row and a till line and removes the debt, all or nothing; deleting
 * touches the debt alone. The refusals compare a dump of the database before and after the call,
 * so a stray write in a table the test does not name can show as well. Keys returned by owed()
 * choose which debt a call works on.
 */
#include "cashbox/core/FeesOwing.h"

#include "CloseFixture.h"

#include <QSqlQuery>
#include <array>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

const QDate owedDay(2024, 3, 5);

int integer(const test::CloseFixture &fixture, const QString &sql)
{
    return fixture.db.scalar(sql).toInt();
}

} // namespace

TEST(FeesOwing, PayingOnAnotherDayMarksTheRegisterAccountsAndTillAndRemovesTheDebt)
{
    // The expected register values depend on whether a row was there: a new one starts with a
    // total of 1 and takes club 7 from the debt, while an existing one keeps its own total of 4
    // and club 2.
    struct Case
    {
        const char *name;
        QDate deskDay;
        bool registerRowExists;
        int gradeTot;
        qint32 club;
    };
    const QList<Case> cases = {
        {"later day, no register row", QDate(2024, 3, 12), false, 1, 7},
        {"later day, existing row", QDate(2024, 3, 12), true, 4, 2},
        {"earlier day", QDate(2024, 3, 1), true, 4, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::CloseFixture fixture;
        fixture.member(1, "Ann", "Archer", 6);
        if (c.registerRowExists)
            fixture.registerRow(1, owedDay, 2, 4, 12, "07");
        const qint32 key = fixture.owed(1, owedDay, 7, 5.00, "AD");
        // A second debt of the same member, club and amount, told apart only by its day and key.
        // Paying the March one must not settle it too, which would add a second account row and
        // till line.
        fixture.owed(1, QDate(2024, 2, 20), 7, 5.00, "AD");
        const Desk desk{c.deskDay, 0};

        const Result<int> paid = payOwedFee(desk, key);
        ASSERT_TRUE(paid) << paid.failure().text().toStdString();
        // Two debts are stored and one is paid, with 1 as the result; in the delete test one is
        // stored and removed, with 0 as the result.
        EXPECT_EQ(*paid, 1);

        // A register row covers a month: RegDate is its first day and RegDetails_5 is the mark for
        // the 5th. The mark for the 12th is read as well, to prove that paying leaves other days
        // as they were.
        QSqlQuery reg = fixture.db.exec("SELECT RegDetails_5, RegGradeTot, RegClubnumber, "
                                        "RegDate, RegSurname, RegDetails_12 FROM register");
        ASSERT_TRUE(reg.next());
        EXPECT_EQ(reg.value(0).toString(), "AD");
        EXPECT_EQ(reg.value(1).toInt(), c.gradeTot);
        EXPECT_EQ(reg.value(2).toInt(), c.club);
        EXPECT_EQ(reg.value(3).toString(), "2024-03-01");
        EXPECT_EQ(reg.value(4).toString(), c.registerRowExists ? "" : "Archer");
        EXPECT_EQ(reg.value(5).toString(), c.registerRowExists ? "07" : "");
        EXPECT_FALSE(reg.next());

        // The money is booked on the desk's day, and the text names both that day and the owed
        // one. Transaction is quoted because it is an SQL keyword.
        QSqlQuery account = fixture.db.exec("SELECT \"Transaction\", TransType, MoneyValue, "
                                            "AccountDate, RandomCode FROM accounts");
        ASSERT_TRUE(account.next());
        EXPECT_EQ(account.value(0).toString(),
                  QStringLiteral("Owing Fees taken on %1 for 05/03/2024")
                      .arg(c.deskDay.toString("dd/MM/yyyy")));
        EXPECT_EQ(account.value(1).toString(), "C");
        EXPECT_EQ(account.value(2).toDouble(), 5.0);
        EXPECT_EQ(account.value(3).toDate(), c.deskDay);
        // The code is random, so it cannot be compared with a fixed text; what counts is that the
        // till line below carries the same one.
        const QString code = account.value(4).toString();
        EXPECT_FALSE(account.next());

        QSqlQuery till = fixture.db.exec(
            "SELECT TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode FROM till");
        ASSERT_TRUE(till.next());
        EXPECT_EQ(till.value(0).toString(), "Fees Owing from 05/03/2024");
        EXPECT_EQ(till.value(1).toInt(), 1);
        EXPECT_EQ(till.value(2).toDouble(), 5.0);
        EXPECT_EQ(till.value(3).toString(), code);

        EXPECT_EQ(
            integer(fixture,
                    QStringLiteral("SELECT count(*) FROM cbowing WHERE CbUnique = %1").arg(key)),
            0);
        EXPECT_EQ(integer(fixture, "SELECT GradeTot FROM personaldetails"), 6);
    }
}

TEST(FeesOwing, OnTheOwedDayItselfNothingIsWritten)
{
    test::CloseFixture fixture;
    fixture.owed(1, owedDay, 7, 5.00, "AD");
    // The same day typed without its leading zero in the table desktop.
    fixture.owed(1, owedDay, 7, 5.00, "AD");
    fixture.db.exec("UPDATE cbowing SET CbDay = '5', CbMonth = '3' WHERE CbUnique = 2");
    // Taken after the UPDATE, so the retyped day belongs to the starting state and only writes by
    // payOwedFee() can make a difference.
    const QStringList before = fixture.dump();
    for (const qint32 key : {1, 2}) {
        const Result<int> refused = payOwedFee({owedDay, 0}, key);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().text(),
                  "Unable to perform this action because the\rowing date is "
                  "the same as todays date. [CB:L5679]");
    }
    EXPECT_EQ(fixture.dump(), before);
}

TEST(FeesOwing, AnOwedDayThatIsNoDateIsRefusedAndNothingIsWritten)
{
    test::CloseFixture fixture;
    const qint32 key = fixture.owed(1, owedDay, 7, 5.00, "AD");
    // Given as day, month and year: a 13th month, a year and a day that are no numbers, and 30
    // February, whose parts are each in range but form no date. Each round overwrites all three
    // columns, so no bad value carries over.
    const QList<std::array<const char *, 3>> days = {
        {"05", "13", "2024"}, {"05", "03", "abcd"}, {"30", "02", "2024"}, {"x", "03", "2024"}};
    for (const auto &[day, month, year] : days) {
        fixture.db.exec(
            "UPDATE cbowing SET CbDay = ?, CbMonth = ?, CbYear = ?",
            {QString::fromLatin1(day), QString::fromLatin1(month), QString::fromLatin1(year)});
        const QStringList before = fixture.dump();
        const Result<int> refused = payOwedFee({QDate(2024, 3, 12), 0}, key);
        ASSERT_FALSE(refused) << day << month << year;
        EXPECT_EQ(refused.failure().text(), "There was a problem updating table(s) [CB:L5759]");
        EXPECT_EQ(fixture.dump(), before) << day << month << year;
    }
}

TEST(FeesOwing, AFailedTillLineLeavesTheRegisterAndTheDebtAsTheyWere)
{
    test::CloseFixture fixture;
    fixture.registerRow(1, owedDay, 2, 4);
    const qint32 key = fixture.owed(1, owedDay, 7, 5.00, "AD");
    // The trigger makes the till insert fail on purpose. The equal dump afterwards shows that the
    // register mark and the removal of the debt are undone with it, so a member cannot end up paid
    // without a till line.
    fixture.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON till "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = fixture.dump();
    const Result<int> failed = payOwedFee({QDate(2024, 3, 12), 0}, key);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().text(), "Unable to insert TILL Record. [CB:L5679]");
    EXPECT_EQ(fixture.dump(), before);
}

TEST(FeesOwing, DeletingRemovesOnlyTheDebt)
{
    test::CloseFixture fixture;
    fixture.registerRow(1, owedDay, 2, 4);
    const qint32 key = fixture.owed(1, owedDay, 7, 5.00, "AD");
    const Result<int> deleted = deleteOwedFee(key);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(*deleted, 0);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM cbowing"), 0);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM accounts"), 0);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM till"), 0);
    EXPECT_EQ(fixture.db.scalar("SELECT RegDetails_5 FROM register").toString(), "");

    // The key no longer exists, and both calls report that as a failure instead of passing
    // silently over zero rows.
    const Result<int> none = deleteOwedFee(key);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.failure().text(), "No {fees owing} records to delete. [CB:L5340]");
    const Result<int> unpaid = payOwedFee({QDate(2024, 3, 12), 0}, key);
    ASSERT_FALSE(unpaid);
    EXPECT_EQ(unpaid.failure().text(), "There are no {fees owing} records. [CB:L5333]");
}
