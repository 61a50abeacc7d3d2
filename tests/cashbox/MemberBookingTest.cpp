/*
 * Checks registering a member at the desk, from the number typed or scanned down to the rows
 * written in cashbook, till, cbextras and cbowing. Most tests go through registerMember(), which
 * runs a BookingSession through enter, find and register in that order and returns the next step
 * with its messages. The member's category is looked up by the key in his cbextras row, so each
 * test first stores a fee and then the extras that point to it. The last test covers the reading
 * of typed numbers, the capacity question and licences without a booking.
 */
#include "cashbox/core/MemberBooking.h"

#include "DeskFixtures.h"
#include "cashbox/core/BookingSession.h"
#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskEntry.h"
#include "cashbox/core/FeesOwing.h"
#include "members/core/MemberLookups.h"
#include "platform/core/Clock.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// The desk books for Tuesday 5 March while the computer's clock says Thursday 7 March.
class MemberBooking : public ::testing::Test
{
protected:
    test::TestDatabase db;
    // Two different dates let the tests tell which one a column takes: cashbook rows carry the
    // desk's 5th, LastTrainDate the clock's 7th. The clock stays fixed as long as this member
    // lives, that is, for one test.
    clock::ScopedFixed now{QDateTime(QDate(2024, 3, 7), QTime(9, 30))};
    const Desk desk{QDate(2024, 3, 5), 7};

    void SetUp() override
    {
        // The member starts without a cbextras row, so tests that need a category add one and the
        // first-visit test can watch it being created.
        test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
    }

    int count(const char *sql) const { return db.scalar(QString::fromLatin1(sql)).toInt(); }

    // "&Register" as the desk runs it: the member found by his number (or after his prepaid
    // ticket was scanned), then registered; every question answered Yes.
    DeskTransition registerMember(qint32 member, bool prepaidScan) const
    {
        // A new session for each call, so a prepaid scan in one registration cannot carry over
        // into the next.
        BookingSession session([](const QString &) { return true; });
        session.enter(desk, std::nullopt);
        const QString number = QString::number(member);
        // The ticket is an 8 followed by the number filled up with zeros to eight digits: 42
        // becomes 800000042.
        session.find(prepaidScan ? QStringLiteral("8") + number.rightJustified(8, u'0') : number);
        return session.registerMember();
    }
    static QString messageOf(const DeskTransition &transition)
    {
        // A registration without messages gives an empty text, which Qt treats as equal to
        // QString(); the tests use that comparison to assert that nothing was reported.
        QStringList texts;
        for (const Failure &message : transition.messages)
            texts.append(message.text());
        return texts.join(u'|');
    }
};

} // namespace

TEST_F(MemberBooking, RegisterBooksTheOwnCategoryForTheDesksDay)
{
    const qint32 adult = test::addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
    test::addExtras(db, 42, adult, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);

    const DeskTransition outcome = registerMember(42, false);
    EXPECT_EQ(messageOf(outcome), QString());
    EXPECT_EQ(outcome.next, DeskStep::BookingIn);

    QSqlQuery booking = db.exec("SELECT CbPerson, CbCode, CbMoneyValue, CbOwesMoney, CbClubnumber, "
                                "CbYear, CbMonth, CbDay, CbFirstname, CbSurname FROM cashbook");
    ASSERT_TRUE(booking.next());
    EXPECT_EQ(booking.value(0).toInt(), 42);
    EXPECT_EQ(booking.value(1).toString(), QStringLiteral("AD"));
    EXPECT_DOUBLE_EQ(booking.value(2).toDouble(), 5.0);
    EXPECT_EQ(booking.value(3).toInt(), 0);
    EXPECT_EQ(booking.value(4).toInt(), 7);
    // Year, month and day are separate text columns with leading zeros, so joined they read
    // 20240305.
    EXPECT_EQ(booking.value(5).toString() + booking.value(6).toString() +
                  booking.value(7).toString(),
              QStringLiteral("20240305"));
    EXPECT_EQ(booking.value(8).toString() + u' ' + booking.value(9).toString(),
              QStringLiteral("Tom Brown"));
    EXPECT_FALSE(booking.next());

    QSqlQuery line =
        db.exec("SELECT TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode FROM till");
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString(), QStringLiteral("Session Fees "));
    EXPECT_EQ(line.value(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(line.value(2).toDouble(), 5.0);
    // The code is random, so only its form is checked: twelve digits from 0 to 8, with 9 not
    // accepted.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-8]{12}$"))
                    .match(line.value(3).toString())
                    .hasMatch());
    EXPECT_EQ(db.scalar("SELECT LastTrainDate FROM cbextras").toString(),
              QStringLiteral("2024-03-07"));
    EXPECT_EQ(count("SELECT count(*) FROM accounts"), 0) << "a session fee has no account row";
    EXPECT_EQ(count("SELECT count(*) FROM cbowing"), 0);

    // The booking is found for the desk's day and not for the 6th, so the same member can be
    // booked again on another day.
    ASSERT_TRUE(memberBookingOfDay(desk, 42).value().has_value());
    // The first star opens the Result, the second the optional inside it; a member not found would
    // be a success holding an empty optional.
    EXPECT_EQ(alreadyRegisteredWarning(**members::findMemberInTraining(42)),
              QStringLiteral("Member Tom Brown has\ralready been registered for today."));
    EXPECT_FALSE(memberBookingOfDay(Desk{QDate(2024, 3, 6), 7}, 42).value().has_value());
}

TEST_F(MemberBooking, FirstVisitCreatesExtrasAndCannotRegisterWithoutACategory)
{
    const Row member = **members::findMemberInTraining(42);
    const Result<Row> extras = openMemberExtras(member, 7);
    ASSERT_TRUE(extras);
    EXPECT_EQ(extras->text(u"FeeDesc"), QStringLiteral("NOT DEFINED YET"));
    // Key 0 stands in the new row until a category is chosen. No fee is found under it, which is
    // why registering below is refused.
    EXPECT_EQ(extras->integer(u"Uniq"), 0);
    EXPECT_EQ(extras->integer(u"Clubnumber"), 7);
    EXPECT_EQ(db.scalar("SELECT FeeCode FROM cbextras").toString(), QStringLiteral("  "));
    EXPECT_TRUE(db.scalar("SELECT LastTrainDate FROM cbextras").isNull());
    ASSERT_TRUE(openMemberExtras(member, 7));
    EXPECT_EQ(count("SELECT count(*) FROM cbextras"), 1) << "found again, not created twice";
    EXPECT_EQ(feeText(*extras, false), QStringLiteral("NOT DEFINED YET          (    0.00)"));

    const DeskTransition outcome = registerMember(42, false);
    EXPECT_EQ(messageOf(outcome),
              QStringLiteral(
                  "Unable to locate FEES data code\ror no code has been selected. [CB:L0220]"));
    EXPECT_EQ(count("SELECT count(*) FROM cashbook") + count("SELECT count(*) FROM till"), 0);
}

TEST_F(MemberBooking, GuestAndUnlistedCategoriesAreRefused)
{
    for (const QString &code : {QStringLiteral("G"), QStringLiteral("UN")}) {
        // Each round needs a single extras row for the member, or the code of the round before
        // could be the one that is read.
        db.exec("DELETE FROM cbextras");
        // The fee exists and is the member's own, so the refusal comes from the code itself and
        // not from a failed lookup.
        const qint32 key = test::addFee(db, 1, QStringLiteral("Cat ") + code, code, 2.0);
        test::addExtras(db, 42, key, QStringLiteral("Cat ") + code, code, 2.0);
        EXPECT_EQ(messageOf(registerMember(42, false)),
                  QStringLiteral("A problem was encountered with the Register Code.\rG or UN was "
                                 "specified in Speed Entry section. [CB:L0089]"));
    }
    EXPECT_EQ(count("SELECT count(*) FROM cashbook") + count("SELECT count(*) FROM till"), 0);
}

TEST_F(MemberBooking, PrepaidBookingsTakeThePrepaidPriceAndLeaveTheCount)
{
    const qint32 adult = test::addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
    // The last two values are the prepaid sessions left, 0, and the prepaid price, 4.0. The first
    // scan is refused for the count; once it is 3, the same scan books at 4.0 and not at the adult
    // fee of 5.0.
    test::addExtras(db, 42, adult, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0, 0, 4.0);

    const DeskEntry scanned = DeskEntry::read(QStringLiteral("800000042"));
    EXPECT_EQ(scanned.kind, DeskEntry::Kind::Prepaid);
    EXPECT_EQ(wholeNumber(scanned.number), 42);
    const DeskTransition refused = registerMember(42, true);
    EXPECT_EQ(messageOf(refused),
              QStringLiteral("The PX code is invalid because you\rdo not have any "
                             "pre-paid sessions. [CB:L06298]"));
    EXPECT_EQ(refused.next, DeskStep::MemberDetails);
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 0);
    // LastTrainDate holds the clock's day here even though no booking was written, so it cannot
    // serve as proof of one.
    EXPECT_EQ(db.scalar("SELECT LastTrainDate FROM cbextras").toString(),
              QStringLiteral("2024-03-07"));

    // Register again without the scan: the member's own category.
    EXPECT_EQ(messageOf(registerMember(42, false)), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("AD 5.0"));
    // Without this the next registration would be refused as already booked, and the queries below
    // could read the old row.
    db.exec("DELETE FROM cashbook");
    db.exec("DELETE FROM till");

    db.exec("UPDATE cbextras SET NumLessons = 3");
    EXPECT_EQ(messageOf(registerMember(42, true)), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cashbook").toString(), QStringLiteral("PX"));
    EXPECT_DOUBLE_EQ(db.scalar("SELECT CbMoneyValue FROM cashbook").toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT TillItemCost FROM till").toDouble(), 4.0);
    EXPECT_EQ(count("SELECT NumLessons FROM cbextras"), 3) << "lowered only at the close";

    // A member whose own category is prepaid books "PX" without a scan.
    test::addMember(db, 43, QStringLiteral("Ann"), QStringLiteral("Cole"));
    const qint32 prepaid =
        test::addFee(db, 2, QStringLiteral("Prepaid"), QStringLiteral("PX"), 0.0);
    // The category's own value is 0.0, yet 3.5 must be booked: for the PX code the price comes
    // from the member's extras and not from the fee.
    test::addExtras(db, 43, prepaid, QStringLiteral("Prepaid"), QStringLiteral("PX"), 0.0, 2, 3.5);
    EXPECT_EQ(messageOf(registerMember(43, false)), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cashbook WHERE CbPerson = 43").toString(),
              QStringLiteral("PX"));
    EXPECT_DOUBLE_EQ(db.scalar("SELECT CbMoneyValue FROM cashbook WHERE CbPerson = 43").toDouble(),
                     3.5);
    // A prepaid category is shown without an amount. The flag for a scanned ticket changes the
    // text to Pre-Paid whatever the category is called.
    EXPECT_EQ(feeText(**memberExtras(43), false), QStringLiteral("Prepaid"));
    EXPECT_EQ(feeText(**memberExtras(43), true), QStringLiteral("Pre-Paid"));
}

TEST_F(MemberBooking, OwnCategoryCodedOwedIsBookedOwedAndItsMoneyTakenOnce)
{
    const qint32 owed = test::addFee(db, 1, QStringLiteral("Owed"), QStringLiteral("00"), 6.0);
    test::addExtras(db, 42, owed, QStringLiteral("Owed"), QStringLiteral("00"), 6.0);
    EXPECT_EQ(messageOf(registerMember(42, false)), QString());
    // The code 00 books the member at 0.0 with the owing flag set. The fee of 6.0 goes to cbowing
    // instead, so the day's takings do not contain money nobody has paid.
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue || ' ' || CbOwesMoney FROM cashbook")
                  .toString(),
              QStringLiteral("00 0.0 1"));
    EXPECT_EQ(
        db.scalar("SELECT group_concat(TillItemDesc || TillItemCost, '|') FROM till").toString(),
        QStringLiteral("Owing Session Fees 0.0"))
        << "no session fee is taken today";
    // The joined text reads as one row, code 00, day 05 and 6.0: the debt is dated with the desk's
    // day and keeps the full fee.
    EXPECT_EQ(db.scalar("SELECT count(*) || ' ' || CbCode || CbDay || ' ' || CbMoneyValue FROM "
                        "cbowing")
                  .toString(),
              QStringLiteral("1 0005 6.0"));
    EXPECT_TRUE(*owesFees(42));

    const qint32 owedKey = db.scalar("SELECT CbUnique FROM cbowing").toInt();
    // Paid from a desk on the 12th, because payOwedFee() refuses the owed day itself. The till
    // then holds 0.0 from the booking and 6.0 from the payment; a fee taken at both points would
    // make 12.0.
    ASSERT_TRUE(payOwedFee(Desk{QDate(2024, 3, 12), 7}, owedKey));
    EXPECT_DOUBLE_EQ(db.scalar("SELECT sum(TillItemCost) FROM till").toDouble(), 6.0)
        << "the fee is taken once, when the owed fee is paid";
}

TEST_F(MemberBooking, TheOwnCategoryIsFoundByItsKeyAtItsCurrentCodeAndValue)
{
    test::addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
    // The twin shares its name with the first category, so a lookup by name could book AD at 5.0.
    // The key in the extras leads to A2 at 7.0.
    const qint32 twin = test::addFee(db, 2, QStringLiteral("Adult"), QStringLiteral("A2"), 7.0);
    test::addExtras(db, 42, twin, QStringLiteral("Adult"), QStringLiteral("A2"), 7.0);
    EXPECT_EQ(messageOf(registerMember(42, false)), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("A2 7.0"))
        << "two categories of one name: the member's own";

    db.exec("DELETE FROM cashbook");
    // The extras still hold the old name, A2 and 7.0. Booking AX at 8.0 shows that these copies
    // are not used for the price.
    db.exec("UPDATE fees SET TypeofFee = 'Adults', FeeCode = 'AX', FeeValue = 8.0 WHERE UniQ = ?",
            {twin});
    EXPECT_EQ(messageOf(registerMember(42, false)), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("AX 8.0"))
        << "renamed in the member office: booked at its current code and value";

    db.exec("DELETE FROM cashbook");
    // With the fee gone its key leads nowhere. The copies left in the extras are no fallback, so
    // the member is refused and not booked at an outdated price.
    db.exec("DELETE FROM fees WHERE UniQ = ?", {twin});
    EXPECT_EQ(messageOf(registerMember(42, false)),
              QStringLiteral(
                  "Unable to locate FEES data code\ror no code has been selected. [CB:L0220]"));
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 0);
}

TEST(DeskEntry, KindsCapacityNumbersAndLicences)
{
    struct Case
    {
        const char *typed;
        DeskEntry::Kind kind;
        std::optional<qint32> number;
        bool asksWithOnePlace;
    };
    // Up to eight characters are taken as typed; the longer entries count as scanned and lose
    // their first character, which gives the kind: 8 for prepaid, 9 for stock, a letter for a
    // member. Scans for a booking ask about capacity, stock does not. X99999999999 leaves a number
    // above 2147483647, so it has no value but still asks.
    const QList<Case> cases = {
        {"42", DeskEntry::Kind::Member, 42, false},
        {"12345678", DeskEntry::Kind::Member, 12345678, false},
        {"A00000042", DeskEntry::Kind::Member, 42, true},
        {"812345678", DeskEntry::Kind::Prepaid, 12345678, true},
        {"912345678", DeskEntry::Kind::Stock, 12345678, false},
        {"abc", DeskEntry::Kind::Member, std::nullopt, false},
        {"X99999999999", DeskEntry::Kind::Member, std::nullopt, true},
    };
    for (const Case &c : cases) {
        const DeskEntry entry = DeskEntry::read(QString::fromLatin1(c.typed));
        EXPECT_EQ(entry.kind, c.kind) << c.typed;
        EXPECT_EQ(wholeNumber(entry.number), c.number) << c.typed;
        // The question comes with one place left or none, and not with two. With the second
        // argument false it is not asked even at zero places.
        EXPECT_EQ(asksCapacityQuestion(entry, true, 1), c.asksWithOnePlace) << c.typed;
        EXPECT_EQ(asksCapacityQuestion(entry, true, 0), c.asksWithOnePlace) << c.typed;
        EXPECT_FALSE(asksCapacityQuestion(entry, true, 2)) << c.typed;
        EXPECT_FALSE(asksCapacityQuestion(entry, false, 0)) << c.typed;
    }

    test::TestDatabase db;
    // One second into the 5th is enough for a licence dated the 5th to have expired, while one
    // dated the 6th is still good. A missing date gives a state of its own and is not treated as
    // expired.
    const QDateTime morning(QDate(2024, 3, 5), QTime(0, 0, 1));
    test::addMember(db, 1, QStringLiteral("A"), QStringLiteral("Today"), true, QDate(2024, 3, 5));
    test::addMember(db, 2, QStringLiteral("B"), QStringLiteral("Tomorrow"), true,
                    QDate(2024, 3, 6));
    test::addMember(db, 3, QStringLiteral("C"), QStringLiteral("None"), true, QDate());
    test::addMember(db, 4, QStringLiteral("D"), QStringLiteral("Resting"), false);
    EXPECT_EQ(licenceState(**members::findMemberInTraining(1), morning), LicenceState::Expired);
    EXPECT_EQ(licenceState(**members::findMemberInTraining(2), morning), LicenceState::InDate);
    EXPECT_EQ(licenceState(**members::findMemberInTraining(3), morning), LicenceState::None);
    EXPECT_FALSE(members::findMemberInTraining(4).value().has_value())
        << "not in training is not found";
}
