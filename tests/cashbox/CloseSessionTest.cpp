/*
 * Tests closeSession directly on a filled database, without pages or dialogs. A close takes the
 * bookings of one desk and carries them into the register, the members' counts, the accounts, the
 * guest register and the class bookings, then removes them from the cashbook. The tests follow
 * these amounts and counts from table to table. They also check that a close that fails part of
 * the way leaves the tables as they were, and that closing again finds nothing to count.
 */
#include "cashbox/core/CloseSession.h"

#include "CloseFixture.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// The day picks the column, so day 12 reads RegDetails_12. A missing row and an empty cell both
// come back as an empty text.
QString cell(const test::CloseFixture &fixture, qint32 member, int day)
{
    return fixture.db
        .scalar(
            QStringLiteral("SELECT RegDetails_%1 FROM register WHERE RegPersonUnique = ?").arg(day),
            {member})
        .toString();
}

// A missing or NULL value reads as 0, so an expected 0 says most where the row is known to exist.
int integer(const test::CloseFixture &fixture, const QString &sql, const QVariantList &values = {})
{
    return fixture.db.scalar(sql, values).toInt();
}

} // namespace

TEST(CloseSession, ClassBookingsOfThoseWhoCameAreMarkedAndTheOthersAdded)
{
    test::CloseFixture fixture;
    const Desk desk{QDate(2024, 3, 12), 0};
    const DaySession session = fixture.session(5, "Karate");
    fixture.member(1, "Ann", "Archer", 3);
    fixture.member(2, "Bob", "Baker", 3);
    // Both members are booked into session 5, but only Ann has a cashbook row, which is what
    // counts as having come.
    fixture.classBooking(5, 1, "Ann", "Archer");
    fixture.classBooking(5, 2, "Bob", "Baker");
    fixture.classBooking(6, 1, "Ann", "Archer"); // another session
    fixture.booking(desk, 1, "Ann", "Archer", 5.00, "AD");
    // Guests share the member number 0, so two of them show that they are kept as separate rows
    // and not merged by number.
    fixture.guest(desk, "Gail Green", 3.00);
    fixture.guest(desk, "Hal Hope", 2.50);

    ASSERT_TRUE(closeSession(desk, session, std::nullopt));

    QSqlQuery rows = fixture.db.exec("SELECT ClassBookingID, PersonID, Surname, AttendedYN, "
                                     "MoneyValue FROM classbooking ORDER BY ClassUniq");
    QStringList seen;
    while (rows.next())
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rows.value(0).toInt())
                    .arg(rows.value(1).toInt())
                    .arg(rows.value(2).toString())
                    .arg(rows.value(3).toInt())
                    .arg(rows.value(4).toDouble());
    // Ann's row gets the attended mark and her 5.00, while Bob's and the one of session 6 stay
    // untouched. The guests had no class booking, so new rows are added behind the old ones.
    EXPECT_EQ(seen, QStringList({"5 1 Archer 1 5", "5 2 Baker 0 0", "6 1 Archer 0 0",
                                 "5 0 Gail Green 1 3", "5 0 Hal Hope 1 2.5"}));
}

TEST(CloseSession, TransfersEveryBookingOfTheDeskOnce)
{
    test::CloseFixture fixture;
    // The desk's group is 3 while the caption leads to group 7. The register takes 7; the guest
    // register keeps 3.
    const Desk desk{QDate(2024, 3, 12), 3};
    fixture.group(7, "Karate");
    const DaySession session = fixture.session(5, "Karate");
    fixture.member(1, "Ann", "Archer", 10);
    fixture.member(2, "Bob", "Baker", 5);
    fixture.member(3, "Cat", "Cole", 2);
    fixture.member(5, "Eve", "Eden", 0);
    fixture.extras(3, 1);
    // Ann already has a row for March with another group and a count of 3, so her booking has to
    // update it. The others have none and get new rows.
    fixture.registerRow(1, desk.day, 2, 3, 1, "02");
    fixture.booking(desk, 1, "Ann", "Archer", 5.00, "AD");
    // Bob still owes his fee: he is marked as present, but neither of his counts moves.
    fixture.booking(desk, 2, "Bob", "Baker", 0.00, "00", true);
    fixture.guest(desk, "Gail Green", 3.00);
    fixture.booking(desk, 3, "Cat", "Cole", 4.00, "PX");
    fixture.booking(desk, 5, "Eve", "Eden", 0.00, "FR"); // paid, with nothing left to count
    fixture.booking({QDate(2024, 3, 11), 3}, 2, "Bob", "Baker", 5.00, "AD"); // another day
    fixture.booking({desk.day, 4}, 2, "Bob", "Baker", 5.00, "AD");           // another group

    const Result<ClosedSession> closed = closeSession(desk, session, std::nullopt);
    ASSERT_TRUE(closed) << closed.failure().text().toStdString();
    // Five of the seven bookings are the desk's, the guest included. The fees are 5 + 0 + 3 + 4 +
    // 0 = 12.
    EXPECT_EQ(closed->bookings, 5);
    EXPECT_EQ(closed->fees, Money::fromDouble(12));
    EXPECT_TRUE(closed->notices.isEmpty());

    for (const qint32 member : {1, 2, 3, 5})
        EXPECT_EQ(cell(fixture, member, 12), "07") << member;
    // The mark of day 1 has to survive the update of day 12.
    EXPECT_EQ(cell(fixture, 1, 1), "02");
    const QString regSql = "SELECT %1 FROM register WHERE RegPersonUnique = ?";
    // The register counts up by one for a paid lesson: Ann from 3 to 4, Cat and Eve from nothing
    // to 1. Bob, who owes, starts at 0.
    EXPECT_EQ(integer(fixture, regSql.arg("RegGradeTot"), {1}), 4);
    EXPECT_EQ(integer(fixture, regSql.arg("RegGradeTot"), {2}), 0);
    EXPECT_EQ(integer(fixture, regSql.arg("RegGradeTot"), {3}), 1);
    EXPECT_EQ(integer(fixture, regSql.arg("RegGradeTot"), {5}), 1);
    for (const qint32 member : {1, 2, 3, 5})
        EXPECT_EQ(integer(fixture, regSql.arg("RegClubnumber"), {member}), 7) << member;
    EXPECT_EQ(fixture.db.scalar(regSql.arg("RegDate"), {3}).toString(), "2024-03-01");
    EXPECT_EQ(
        fixture.db.scalar(regSql.arg("RegSurname || RegFirstname || RegYear || RegMonth"), {3})
            .toString(),
        "ColeCat202403");

    const QString gradeSql = "SELECT GradeTot FROM personaldetails WHERE PersonalUnique = ?";
    // The member's own count goes down as the register's goes up: Ann from 10 to 9 and Cat from 2
    // to 1.
    EXPECT_EQ(integer(fixture, gradeSql, {1}), 9);
    EXPECT_EQ(integer(fixture, gradeSql, {2}), 5);
    EXPECT_EQ(integer(fixture, gradeSql, {3}), 1);
    EXPECT_EQ(integer(fixture, gradeSql, {5}), 0) << "a count of 0 stays 0";
    EXPECT_EQ(integer(fixture, "SELECT NumLessons FROM cbextras WHERE PersonalUnique = 3"), 0);

    QSqlQuery accounts = fixture.db.exec(
        "SELECT \"Transaction\", TransType, MoneyValue, AccountDate, AccountDay, AccountMonth, "
        "AccountYear FROM accounts ORDER BY \"Unique\"");
    QStringList rows;
    while (accounts.next()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << accounts.value(i).toString();
        rows << fields.join('|');
    }
    // Cat's prepaid 4.00 is part of the 12 in fees, and the debit of the same amount takes it out
    // again, leaving 8 net. The debit is written while the bookings are gone through, the fees
    // after them.
    EXPECT_EQ(rows, QStringList({"Prepaid ticket (debit record) for member # 3|D|-4|2024-03-12|"
                                 "12|03|2024",
                                 "Fees for: Karate|C|12|2024-03-12|12|03|2024"}));

    QSqlQuery guests = fixture.db.exec(
        "SELECT GuestYear, GuestMonth, GuestClubNumber, GuestName FROM guestregister");
    ASSERT_TRUE(guests.next());
    EXPECT_EQ(guests.value(0).toString() + guests.value(1).toString(), "202403");
    // Guests are filed under the desk's group, not under that of the session's caption.
    EXPECT_EQ(guests.value(2).toInt(), 3);
    EXPECT_EQ(guests.value(3).toString(), "Gail Green");
    EXPECT_FALSE(guests.next());

    // What remains is the booking of the day before and the one of group 4.
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM cashbook"), 2);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM cashbook WHERE CbDay = '12' AND "
                               "CbClubnumber = 3"),
              0);

    // The bookings are gone, so closing again is refused with an information message and cannot
    // count them twice.
    const Result<ClosedSession> again = closeSession(desk, session, std::nullopt);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.failure().kind(), MessageKind::Information);
    EXPECT_EQ(again.failure().text(), "There are no records in the CashBox! [CB:L3741]");
}

TEST(CloseSession, DayCodeGroupAndFeesTextFollowTheSession)
{
    struct Case
    {
        const char *name;
        QDate day;
        std::optional<QString> caption;
        QString code;
        qint32 group;
        QString fees;
    };
    // The caption has to equal a group name exactly, capitals included; the group's number then
    // becomes a code of at least two digits, 7 giving 07. Without a match the code is XX and the
    // group 0. The 31st reaches the last day column.
    const QList<Case> cases = {
        {"group 7", QDate(2024, 3, 12), "Karate", "07", 7, "Fees for: Karate"},
        {"group 12", QDate(2024, 3, 12), "Yoga", "12", 12, "Fees for: Yoga"},
        {"caption names no group", QDate(2024, 3, 12), "Open Mat", "XX", 0, "Fees for: Open Mat"},
        {"caption in another case", QDate(2024, 3, 12), "karate", "XX", 0, "Fees for: karate"},
        {"no session", QDate(2024, 3, 12), std::nullopt, "XX", 0,
         "Fees taken from unspecified class"},
        {"the 31st", QDate(2024, 1, 31), "Karate", "07", 7, "Fees for: Karate"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::CloseFixture fixture;
        fixture.group(7, "Karate");
        fixture.group(12, "Yoga");
        std::optional<DaySession> session;
        if (c.caption)
            session = fixture.session(5, *c.caption);
        const Desk desk{c.day, 0};
        fixture.member(1, "Ann", "Archer", 4);
        fixture.member(2, "Bob", "Baker", 4);
        // One member has a register row and the other has none, so both the update and the insert
        // have to arrive at the same code and group.
        fixture.registerRow(1, c.day, 9, 2); // a row that had another group
        fixture.booking(desk, 1, "Ann", "Archer", 5.00, "AD");
        fixture.booking(desk, 2, "Bob", "Baker", 5.00, "AD");

        ASSERT_TRUE(closeSession(desk, session, std::nullopt));
        for (const qint32 member : {1, 2}) {
            EXPECT_EQ(cell(fixture, member, c.day.day()), c.code);
            EXPECT_EQ(integer(fixture,
                              "SELECT RegClubnumber FROM register WHERE "
                              "RegPersonUnique = ?",
                              {member}),
                      c.group);
        }
        // Still two rows: the existing one was updated, not doubled.
        EXPECT_EQ(integer(fixture, "SELECT count(*) FROM register"), 2);
        EXPECT_EQ(
            fixture.db.scalar("SELECT RegDate FROM register WHERE RegPersonUnique = 2").toString(),
            c.day.toString("yyyy-MM-01"));
        EXPECT_EQ(fixture.db.scalar("SELECT \"Transaction\" FROM accounts").toString(), c.fees);
    }
}

TEST(CloseSession, AFailedWriteLeavesEveryTableAsItWasAndASecondCloseCountsOnce)
{
    test::CloseFixture fixture;
    const Desk desk{QDate(2024, 3, 12), 0};
    fixture.group(7, "Karate");
    fixture.centre(50, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    fixture.member(1, "Ann", "Archer", 6);
    fixture.member(3, "Cat", "Cole", 6);
    fixture.member(4, "Dan", "Dale", 6);
    // Ann has a prepaid ticket, a register row and a class booking, so her booking touches many
    // tables before Cat's is refused.
    fixture.extras(1, 2);
    fixture.registerRow(1, desk.day, 7, 1);
    fixture.classBooking(5, 1, "Ann", "Archer");
    fixture.booking(desk, 1, "Ann", "Archer", 4.00, "PX");
    fixture.guest(desk, "Bea Bloom", 3.00);
    fixture.booking(desk, 3, "Cat", "Cole", 5.00, "AD");
    fixture.booking(desk, 4, "Dan", "Dale", 5.00, "AD");
    // Worked out once and used for both closes. The takings are 4 + 3 + 5 + 5 = 17, and half of
    // that is 8.50.
    const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
    ASSERT_TRUE(pay);

    // The new register row of Cat Cole, written after Ann's debit, count and register cell
    // and the guest row, is refused.
    fixture.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON register "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The dump includes SQLite's key counters, so the comparison also fails if the undone inserts
    // used up numbers.
    const QStringList before = fixture.dump();
    const Result<ClosedSession> failed = closeSession(desk, session, *pay);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().text(), "Unable to INSERT new record in Register table [CB:L3859]");
    EXPECT_EQ(fixture.dump(), before);

    fixture.db.exec("DROP TRIGGER refuse");
    // The same call now goes through, and the totals below would be too high if anything from the
    // failed close had stayed.
    const Result<ClosedSession> closed = closeSession(desk, session, *pay);
    ASSERT_TRUE(closed) << closed.failure().text().toStdString();
    // One debit for the ticket, one credit for the fees and one debit for the instructor.
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM accounts"), 3);
    EXPECT_EQ(fixture.db.scalar("SELECT sum(MoneyValue) FROM accounts").toDouble(),
              17.0 - 4.0 - 8.5);
    EXPECT_EQ(integer(fixture, "SELECT NumLessons FROM cbextras"), 1);
    // Three members began at 6, which makes 18, and each loses one lesson. The guest has no count.
    EXPECT_EQ(integer(fixture, "SELECT sum(GradeTot) FROM personaldetails"), 15);
    EXPECT_EQ(integer(fixture, "SELECT RegGradeTot FROM register WHERE RegPersonUnique = 1"), 2);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM register"), 3);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM guestregister"), 1);
    // Ann's row was there before; the guest, Cat and Dan are added.
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM classbooking"), 4);
    EXPECT_EQ(integer(fixture, "SELECT count(*) FROM cashbook"), 0);
}

TEST(CloseSession, TakingsThatPassTheLargestAmountAreRefusedAndNothingIsWritten)
{
    // Each amount is one a money field keeps; their sum is not: just past the largest amount
    // (99,999,999,999.9999), and far past it.
    const double cases[][2] = {{99999999999.9999, 42.345},
                               {90000000000.0, 10000000000.0},
                               {900000000000000.0, 900000000000000.0}};
    for (const auto &amounts : cases) {
        test::CloseFixture fixture;
        const Desk desk{QDate(2024, 3, 12), 0};
        fixture.member(1, "Ann", "Archer", 6);
        fixture.member(3, "Cat", "Cole", 6);
        fixture.booking(desk, 1, "Ann", "Archer", amounts[0], "UN");
        fixture.booking(desk, 3, "Cat", "Cole", amounts[1], "UN");
        const QStringList before = fixture.dump();
        // Without a session or a payment, the fees total is the one account record to be written,
        // so the refusal comes from the sum alone.
        const Result<ClosedSession> refused = closeSession(desk, std::nullopt, std::nullopt);
        ASSERT_FALSE(refused) << amounts[0];
        EXPECT_EQ(refused.failure().text(), "Unable to insert ACCOUNTS Record. [CB:L3874]");
        // The members' counts and register rows have to be undone as well, not just the account
        // record.
        EXPECT_EQ(fixture.dump(), before);
    }
}
