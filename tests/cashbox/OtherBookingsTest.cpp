/*
 * Runs the desk's other ways of booking against a test database and reads the outcome back with
 * SQL. Each way has two steps: the choice or typed amount is checked into a fee row or an amount,
 * and only a successful check leads to the booking call. A test therefore sees one text, which is
 * empty after a booking and the refusal's message otherwise. Refusals are proved by comparing row
 * totals taken before and after. The guest entry check, the permanent change of category and the
 * surname search are called directly.
 */
#include "cashbox/core/OtherBookings.h"

#include "DeskFixtures.h"
#include "cashbox/core/DeskPickers.h"
#include "members/core/MemberLookups.h"
#include "storage/core/Table.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// GoogleTest builds a new fixture for each test, so totals such as written() being 0 rely on no
// booking of an earlier test.
class OtherBookings : public ::testing::Test
{
protected:
    test::TestDatabase db;
    // Bookings store this date in three text parts with leading zeros, so 5 March 2024 reads back
    // as "20240305" when year, month and day are joined.
    const Desk desk{QDate(2024, 3, 5), 0};
    qint32 adult = 0;
    qint32 prepaid = 0;

    void SetUp() override
    {
        test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
        // FeesOrder with a gap: the pickers' entries must not stand for positions.
        adult = test::addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
        // Prepaid is added before Junior but ordered after it (4 against 3), so a list in order of
        // insertion would fail: Adult, Junior, Prepaid is expected.
        prepaid = test::addFee(db, 4, QStringLiteral("Prepaid"), QStringLiteral("PX"), 4.0);
        test::addFee(db, 3, QStringLiteral("Junior"), QStringLiteral("JU"), 3.0);
        // The member's own category starts as Adult, which lets a test tell a temporary fee (the
        // row stays AD) from a permanent change (the row is replaced).
        test::addExtras(db, 42, adult, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
    }

    // "&Temporary Fee", "&No Money" and "&Unlisted" as the desk runs them for member 42: the
    // choice checked, then booked; the message shown, empty when booked.
    QString temporary(qint32 feeKey, const QString &chosen) const
    {
        // A refused category never reaches the booking call: its failure text is returned, and the
        // row is dereferenced only when there is one.
        const Result<Row> fee = temporaryCategory(feeKey, chosen);
        return fee ? test::textOf(bookTemporary(desk, 42, *fee)) : fee.failure().text();
    }
    QString noMoney(qint32 feeKey, const QString &chosen) const
    {
        // This way has its own category check, whose messages differ from those of temporary() in
        // number and sometimes in spacing.
        const Result<Row> fee = noMoneyCategory(feeKey, chosen);
        return fee ? test::textOf(bookNoMoney(desk, 42, *fee)) : fee.failure().text();
    }
    QString unlisted(const QString &typed) const
    {
        // The text becomes an amount before anything is booked, so "-2.50" stops here while " 7.25
        // " passes with its blanks.
        const Result<Money> amount = unlistedAmount(typed);
        return amount ? test::textOf(bookUnlisted(desk, 42, *amount)) : amount.failure().text();
    }

    int count(const char *sql) const { return db.scalar(QString::fromLatin1(sql)).toInt(); }
    // One total over the three tables a booking can write to. It leaves out cbextras, so a change
    // of the member's category has to be read separately.
    int written() const
    {
        return count("SELECT (SELECT count(*) FROM cashbook) + (SELECT count(*) FROM till) + "
                     "(SELECT count(*) FROM cbowing)");
    }
};

} // namespace

TEST_F(OtherBookings, FeePickersListCategoriesInOrderWithTheirKeys)
{
    const PickerEntries entries = *feeCategoryEntries();
    // Stops the test here when the size is wrong, because the entries are indexed below.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1].text, QStringLiteral("Junior"));
    EXPECT_EQ(entries[2].key, prepaid);

    // Books by the entry's key and not by its place in the list; "JU 3.0" below proves that the
    // key led to Junior's own code and price.
    EXPECT_EQ(temporary(entries[1].key, entries[1].text), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("JU 3.0"));
    EXPECT_EQ(db.scalar("SELECT FeeCode FROM cbextras").toString(), QStringLiteral("AD"))
        << "a temporary fee saves nothing to the member";
}

TEST_F(OtherBookings, GuestAndUnlistedAmounts)
{
    EXPECT_EQ(test::textOf(bookGuest(desk, QStringLiteral("Jo Guest"), Money::fromDouble(3.5))),
              QString());
    QSqlQuery guest =
        db.exec("SELECT CbPerson, CbCode, CbMoneyValue, CbFirstname, CbSurname FROM cashbook");
    ASSERT_TRUE(guest.next());
    // A guest has no member key, so the person is 0, the typed name stands in the surname and a
    // fixed marker fills the first name.
    EXPECT_EQ(guest.value(0).toInt(), 0);
    EXPECT_EQ(guest.value(1).toString(), QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(guest.value(2).toDouble(), 3.5);
    EXPECT_EQ(guest.value(3).toString(), QStringLiteral("** GUEST STUDENT **"));
    EXPECT_EQ(guest.value(4).toString(), QStringLiteral("Jo Guest"));
    EXPECT_EQ(db.scalar("SELECT CbYear || CbMonth || CbDay || '|' || CbClubnumber || '|' || "
                        "CbOwesMoney FROM cashbook")
                  .toString(),
              QStringLiteral("20240305|0|0"));
    EXPECT_EQ(db.scalar("SELECT TillItemDesc || '|' || TillItemNumber || '|' || TillItemCost FROM "
                        "till")
                  .toString(),
              QStringLiteral("Session Fees |1|3.5"));

    // The cashbook now also holds the guest's row, so the query below picks the member's row by
    // CbPerson = 42.
    EXPECT_EQ(unlisted(QStringLiteral(" 7.25 ")), QString());
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook WHERE CbPerson = 42")
                  .toString(),
              QStringLiteral("UN 7.25"));

    const int before = written();
    // One message covers both the amount and the name, so the cases below spoil one of them at a
    // time.
    const QString guestProblem =
        QStringLiteral("Problem encountered with Amount (non-zero or invalid chars!)\r OR Guest "
                       "Name field is blank. [CB:L0630]");
    // "1e15", "inf" and "NaN" are texts that a plain conversion to double accepts, so they show
    // that the check is stricter. The last amount is digits only and is refused for its size.
    for (const char *amount : {"-1.00", "abc", "", "£3", "1e15", "inf", "NaN", "1000000000000000"})
        EXPECT_EQ(guestEntryProblem(QStringLiteral("Jo"), QString::fromLatin1(amount)),
                  guestProblem)
            << amount;
    EXPECT_EQ(guestEntryProblem(QStringLiteral(" "), QStringLiteral("3.00")), guestProblem);
    // Zero is an accepted amount, also with blanks in front of it.
    EXPECT_EQ(guestEntryProblem(QStringLiteral("Jo"), QStringLiteral("    0.00")), QString());
    EXPECT_EQ(
        unlisted(QStringLiteral("-2.50")),
        QStringLiteral("Problem encountered with Amount (non-zero or invalid chars)!. [CB:L6910]"));
    EXPECT_EQ(written(), before);
}

TEST_F(OtherBookings, NoMoneyBooksOwedAndDeletingTheBookingTakesTheDaysOwedRow)
{
    // The cashbook row carries code 00, no money and the owed mark, while the category's real code
    // and price (AD, 5.0) go to cbowing.
    EXPECT_EQ(noMoney(adult, QStringLiteral("Adult")), QString());
    QSqlQuery booking = db.exec("SELECT CbCode, CbMoneyValue, CbOwesMoney, CbUnique FROM cashbook");
    ASSERT_TRUE(booking.next());
    EXPECT_EQ(booking.value(0).toString(), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(booking.value(1).toDouble(), 0.0);
    EXPECT_EQ(booking.value(2).toInt(), 1);
    const qint32 bookingKey = booking.value(3).toInt();
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue || ' ' || CbSurname FROM cbowing")
                  .toString(),
              QStringLiteral("AD 5.0 Brown"));
    EXPECT_EQ(db.scalar("SELECT CbYear || CbMonth || CbDay || '|' || CbClubnumber || '|' || "
                        "CbPerson || '|' || CbFirstname FROM cbowing")
                  .toString(),
              QStringLiteral("20240305|0|42|Tom"));
    EXPECT_EQ(db.scalar("SELECT TillItemDesc || TillItemCost FROM till").toString(),
              QStringLiteral("Owing Session Fees 0.0"));

    // The second attempt must stop before its first write: each of the three tables still holds
    // one row.
    EXPECT_EQ(noMoney(adult, QStringLiteral("Adult")),
              QStringLiteral("Member Tom Brown has\ralready been registered for today."));
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM cbowing"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM till"), 1);

    // An owed row of the same member and code but of another day. Deleting by person or by code
    // alone would take it too, so its survival shows that the day is part of the match.
    db.exec("INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbPerson, CbCode, CbMoneyValue) VALUES "
            "('2024', '02', '27', 42, 'AD', 5.0)");
    // The two stars unwrap the answer of get twice, down to the row, so the booking must still
    // exist at this point.
    EXPECT_EQ(deleteBookingQuestion(**Table(u"cashbook").get(bookingKey)),
              QStringLiteral("Delete registered member Tom Brown: Are you sure?"));
    EXPECT_EQ(test::textOf(deleteBooking(desk, bookingKey)), QString());
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 0);
    // Day 27 is what is left: the row of 5 March went with its booking.
    EXPECT_EQ(db.scalar("SELECT CbDay FROM cbowing").toString(), QStringLiteral("27"));
    EXPECT_EQ(count("SELECT count(*) FROM till"), 1) << "the till keeps the booking's line";
}

// A member booked for the day (at another desk since he was found) is never booked again: no
// second till line, no paid booking turned into an owed one. A failed write of a new booking
// shows the way's INSERT message and leaves nothing behind.
TEST_F(OtherBookings, AMemberBookedForTheDayIsRefusedAndAFailedBookingWritesNothing)
{
    // The refusals below depend on this booking, so the test stops if it fails.
    ASSERT_EQ(unlisted(QStringLiteral("1.00")), QString());
    const int before = written();
    const QString booked =
        QStringLiteral("Member Tom Brown has\ralready been registered for today.");
    EXPECT_EQ(unlisted(QStringLiteral("2.00")), booked);
    EXPECT_EQ(temporary(adult, QStringLiteral("Adult")), booked);
    EXPECT_EQ(noMoney(adult, QStringLiteral("Adult")), booked);
    EXPECT_EQ(written(), before);
    // Value 1.0 and owed mark 0 show that neither the later amount nor the owed booking touched
    // the first row.
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue || ' ' || CbOwesMoney FROM cashbook")
                  .toString(),
              QStringLiteral("UN 1.0 0"));

    // Without this the member would still count as booked for the day, and the failing INSERT
    // would never be tried.
    db.exec("DELETE FROM cashbook");
    // From here SQLite aborts each INSERT into cashbook, so the booking fails at its write and not
    // at its checks.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON cashbook BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Taken again because the deleted booking lowered the total; its till line is still counted.
    const int kept = written();
    EXPECT_EQ(unlisted(QStringLiteral("2.00")),
              QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L6961]"));
    EXPECT_EQ(temporary(adult, QStringLiteral("Adult")),
              QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0539]"));
    EXPECT_EQ(noMoney(adult, QStringLiteral("Adult")),
              QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0539]"));
    EXPECT_EQ(written(), kept);
}

TEST_F(OtherBookings, ReservedCategoriesAndPermanentChange)
{
    // Prepaid is a real row of the price list and is refused for its code PX, not because it is
    // missing.
    EXPECT_EQ(temporary(prepaid, QStringLiteral("Prepaid")),
              QStringLiteral("Invalid code selected. (UN,G,00,PX - not allowed) [CB:L0477]"));
    EXPECT_EQ(noMoney(prepaid, QStringLiteral("Prepaid")),
              QStringLiteral("Invalid code  selected. (UN,G,00,PX - not allowed) [CB:L0787]"));
    // Key 0 stands for nothing chosen and has its own message.
    EXPECT_EQ(temporary(0, QStringLiteral("SELECT CATEGORY")),
              QStringLiteral("Invalid or no code selected. [CB:L0570]"));
    // Key 99 is in no fee row. The chosen text is passed along with the key so that the message
    // can name it.
    EXPECT_EQ(noMoney(99, QStringLiteral("Gone")),
              QStringLiteral("Unable to locate FEES code Gone [CB:L0899]"));
    EXPECT_EQ(written(), 0);

    // PX is refused for a single booking but allowed as the member's own category; the fee's key,
    // description, code and value are all copied to his row.
    EXPECT_EQ(test::textOf(changeFeeCategory(42, prepaid)), QString());
    EXPECT_EQ(db.scalar("SELECT Uniq || FeeDesc || FeeCode || FeeValue FROM cbextras").toString(),
              QString::number(prepaid) + QStringLiteral("PrepaidPX4.0"));
    EXPECT_EQ(written(), 0) << "a permanent change books nothing";

    // Added only now, so that a G category exists and the refusal comes from its code.
    const qint32 guestKey = test::addFee(db, 5, QStringLiteral("Guest"), QStringLiteral("G"), 1.0);
    EXPECT_EQ(
        test::textOf(changeFeeCategory(42, guestKey)),
        QStringLiteral("Invalid code selected!\rYou may not select UN, G or 00 codes. [CB:L0422]"));
    EXPECT_EQ(test::textOf(changeFeeCategory(42, 0)),
              QStringLiteral("FEE TYPE has not been selected. [CB:L0316]"));
}

TEST_F(OtherBookings, SearchFindsTheFirstSurnameAndTakesTheTextAsItStands)
{
    test::addMember(db, 50, QStringLiteral("Ian"), QStringLiteral("MacKay"));
    test::addMember(db, 51, QStringLiteral("Al"), QStringLiteral("Macdonald"));
    test::addMember(db, 52, QStringLiteral("Pat"), QStringLiteral("O'Neill"));
    // Added with false, Mace is left out of the training list: five members are stored and four
    // are listed.
    test::addMember(db, 53, QStringLiteral("Sam"), QStringLiteral("Mace"), false);
    const QList<Row> members = *members::membersInTraining();
    ASSERT_EQ(members.size(), 4);

    // Turns the position into the surname found there; a negative position means no match and
    // gives an empty text.
    const auto found = [&](const char *text) {
        const int position = findSurname(members, QString::fromLatin1(text));
        return position < 0 ? QString() : members[position].text(u"Surname");
    };
    // Macdonald was added after MacKay, and in byte order "K" comes before "d", so this answer
    // follows neither of those orders.
    EXPECT_EQ(found("mac"), QStringLiteral("Macdonald"));
    EXPECT_EQ(found("mac "), QString()) << "a blank typed is looked for";
    EXPECT_EQ(found("MACK"), QStringLiteral("MacKay"));
    EXPECT_EQ(found("o'n"), QStringLiteral("O'Neill"));
    // The percent sign and the quote below are compared as plain characters of a surname and do
    // not act as SQL.
    EXPECT_EQ(found("%"), QString());
    EXPECT_EQ(found("' OR 1=1 --"), QString());
    EXPECT_EQ(count("SELECT count(*) FROM personaldetails"), 5);
}
