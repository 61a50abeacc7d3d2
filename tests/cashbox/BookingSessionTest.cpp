/*
 * Runs BookingSession against a test database and checks, after each desk action, the step it
 * moves to, the messages it returns and the rows it leaves in tables such as cashbook, till and
 * cbowing. Actions such as find, open, back and the booking calls hand back a DeskTransition,
 * while questions go through a callback that records them in asked and takes replies from answers.
 * The desk keeps its step, member and ticket from one call to the next, so the order of calls
 * within a test matters. A Yes has to be queued before the call that asks for it.
 */
#include "cashbox/core/BookingSession.h"

#include "DeskFixtures.h"
#include "platform/core/Clock.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// The desk driven without windows: Tuesday 5 March 2024 while the clock says Thursday 7 March,
// member 42 in the category Adult (5.00). Questions are recorded and answered from a script
// (No when it runs out).
class BookingSessionTest : public ::testing::Test
{
protected:
    test::TestDatabase db;
    // The clock runs two days ahead of the desk's day, so a date taken from the wrong one shows:
    // the receipt test expects 7 March although the desk is entered for the 5th.
    clock::ScopedFixed now{QDateTime(QDate(2024, 3, 7), QTime(9, 30))};
    QStringList asked;
    QList<bool> answers;
    // Declared after asked and answers, which the callback reaches through this, so the session is
    // destroyed before they are.
    BookingSession desk{[this](const QString &question) {
        asked.append(question);
        // takeFirst must not be called on an empty list, so the emptiness check has to come first;
        // it also supplies the No when the script has run out.
        return !answers.isEmpty() && answers.takeFirst();
    }};
    qint32 adult = 0;

    void SetUp() override
    {
        test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
        adult = test::addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
        test::addExtras(db, 42, adult, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
        // No day session is given here; a test that needs one enters the desk again.
        desk.enter(Desk{QDate(2024, 3, 5), 0}, std::nullopt);
    }

    int count(const char *sql) const { return db.scalar(QString::fromLatin1(sql)).toInt(); }
    // Adds up the rows of the three tables, so a zero shows in one check that none of them
    // received anything.
    int written() const
    {
        return count("SELECT (SELECT count(*) FROM cashbook) + (SELECT count(*) FROM till) + "
                     "(SELECT count(*) FROM cbowing)");
    }

    // Keeps the order of the messages, so comparing the list also checks which one is shown first.
    static QStringList texts(const DeskTransition &transition)
    {
        QStringList shown;
        for (const Failure &message : transition.messages)
            shown.append(message.text());
        return shown;
    }
};

} // namespace

TEST_F(BookingSessionTest, ANumberFoundIsShownAndRegisterBooksItOnce)
{
    const DeskTransition found = desk.find(QStringLiteral("42"));
    EXPECT_EQ(found.next, DeskStep::MemberDetails);
    EXPECT_TRUE(found.messages.isEmpty());
    EXPECT_EQ(desk.step(), DeskStep::MemberDetails);
    EXPECT_EQ(desk.member()->key(), 42);
    EXPECT_EQ(desk.feeText(), QStringLiteral("Adult          (    5.00)"));
    EXPECT_TRUE(asked.isEmpty()) << "a licence in date asks nothing";

    const DeskTransition booked = desk.registerMember();
    EXPECT_EQ(booked.next, DeskStep::BookingIn);
    EXPECT_TRUE(booked.messages.isEmpty());
    EXPECT_EQ(desk.feeText(), QString()) << "BOOKING IN shows no fee";
    // The columns are joined in SQL without a separator, and the amount 5 reads "5.0" as a real
    // number, hence "AD5.0".
    EXPECT_EQ(db.scalar("SELECT CbCode || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("AD5.0"));
    EXPECT_EQ(desk.registered()->size(), 1);
    EXPECT_EQ(desk.tillContents()->first().money(u"TillItemCost"), Money::fromDouble(5));

    struct Case
    {
        const char *typed;
        MessageKind kind;
        QString text;
    };
    // Member 42 is booked by now, so typing his number again brings a warning; the other inputs
    // bring errors. "abc" holds no number, the digits of "A12345678901" exceed a 32-bit integer,
    // and 77 is well formed but belongs to nobody.
    const QList<Case> refused = {
        {"42", MessageKind::Warning,
         QStringLiteral("Member Tom Brown has\ralready been registered for today.")},
        {"abc", MessageKind::Error,
         QStringLiteral("A problem was encountered with the member\rnumber specified in the edit "
                        "box.  [CB:L6094]")},
        {"A12345678901", MessageKind::Error,
         QStringLiteral("A problem was encountered with the member\rnumber specified in the edit "
                        "box.  [CB:L6094]")},
        {"77", MessageKind::Error,
         QStringLiteral("No member found for the specified number. [CB:L0117]")},
    };
    for (const Case &c : refused) {
        const DeskTransition again = desk.find(QString::fromLatin1(c.typed));
        EXPECT_EQ(again.next, DeskStep::BookingIn) << c.typed;
        ASSERT_EQ(again.messages.size(), 1) << c.typed;
        EXPECT_EQ(again.messages.first().kind(), c.kind) << c.typed;
        EXPECT_EQ(again.messages.first().text(), c.text) << c.typed;
    }
    // The four refused searches must not have added a second booking.
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 1);
}

TEST_F(BookingSessionTest, ARefusedPrepaidTicketStaysWithTheMemberWithoutTheTicket)
{
    // The leading 8 marks a prepaid ticket and the rest is the member number, so 800000042 finds
    // member 42 with the ticket set.
    desk.find(QStringLiteral("800000042"));
    EXPECT_TRUE(desk.prepaid());
    EXPECT_EQ(desk.feeText(), QStringLiteral("Pre-Paid"));

    // The member has no prepaid sessions, so the ticket is refused. The desk stays on his details
    // but drops the ticket, and his own fee is shown again.
    const DeskTransition refused = desk.registerMember();
    EXPECT_EQ(refused.next, DeskStep::MemberDetails);
    EXPECT_EQ(texts(refused), QStringList({QStringLiteral("The PX code is invalid because you\rdo "
                                                          "not have any pre-paid sessions. "
                                                          "[CB:L06298]")}));
    EXPECT_FALSE(desk.prepaid());
    EXPECT_EQ(desk.feeText(), QStringLiteral("Adult          (    5.00)"));
    // The same call now succeeds, because without the ticket it books the Adult fee under AD
    // instead of PX.
    EXPECT_EQ(desk.registerMember().next, DeskStep::BookingIn);
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cashbook").toString(), QStringLiteral("AD"));

    // "&Forget It" drops a ticket scanned for a member who is then not booked.
    test::addMember(db, 43, QStringLiteral("Ann"), QStringLiteral("Cole"));
    desk.find(QStringLiteral("800000043"));
    EXPECT_EQ(desk.back().next, DeskStep::BookingIn);
    EXPECT_FALSE(desk.prepaid());
}

TEST_F(BookingSessionTest, AnUnwrittenTrainingDayIsShownBeforeWhatFollows)
{
    // The trigger makes SQLite reject updates that set LastTrainDate and leaves other writes
    // alone, so this one step fails while the booking itself can still be stored.
    db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF LastTrainDate ON cbextras BEGIN SELECT "
            "RAISE(ABORT, 'no'); END");
    const QString notWritten =
        QStringLiteral("Error while updating speed table (last training day). [CB:L7184]");
    // Two things go wrong in this registration: the training day is not written and the ticket is
    // refused. Both messages must come back, the training day first.
    desk.find(QStringLiteral("800000042"));
    const DeskTransition refused = desk.registerMember();
    EXPECT_EQ(texts(refused),
              QStringList({notWritten, QStringLiteral("The PX code is invalid because you\rdo "
                                                      "not have any pre-paid sessions. "
                                                      "[CB:L06298]")}));
    // The refusal has dropped the ticket, so the second attempt meets just the training day
    // failure, which is reported but does not stop the booking.
    const DeskTransition booked = desk.registerMember();
    EXPECT_EQ(texts(booked), QStringList({notWritten}));
    EXPECT_EQ(booked.next, DeskStep::BookingIn);
    EXPECT_EQ(count("SELECT count(*) FROM cashbook"), 1) << "the booking goes on";
}

TEST_F(BookingSessionTest, ScannedCardsAskTheCapacityQuestionAndStockLabelsHandOver)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 1);
    const qint32 session =
        test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    // Replaces the start made in SetUp, which had no session, with one for the Karate session just
    // added.
    desk.enter(Desk{QDate(2024, 3, 5), 0}, DaySession{session, {}, QStringLiteral("Karate"), 1});

    // A card reads as A followed by the padded member number. No reply is queued, so the capacity
    // question is answered No and the member is not taken up.
    const DeskTransition declined = desk.find(QStringLiteral("A00000042"));
    EXPECT_EQ(declined.next, DeskStep::BookingIn);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("prescribed maximum participants")));
    EXPECT_FALSE(desk.member().has_value());

    asked.clear();
    EXPECT_EQ(desk.find(QStringLiteral("42")).next, DeskStep::MemberDetails);
    EXPECT_TRUE(asked.isEmpty()) << "a typed number is not asked about";

    // A negative count is no stock in hand.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES (10, 1, "
            "'Belt', -1)");
    // The leading 9 marks a stock label and the other eight digits are the barcode, so 912345678
    // gives 12345678. With a total of -1 the desk must report no stock and leave the marker unset.
    const DeskTransition noStock = desk.find(QStringLiteral("912345678"));
    EXPECT_EQ(
        texts(noStock),
        QStringList({QStringLiteral("No Stock Records available with non-zero total [CB:L3290]")}));
    EXPECT_FALSE(desk.marker());
    // The same label now finds stock in hand, so the only thing that changed between the two scans
    // is the total.
    db.exec("UPDATE stock SET Total = 5");
    const DeskTransition sale = desk.find(QStringLiteral("912345678"));
    EXPECT_EQ(sale.next, DeskStep::StockSale);
    EXPECT_TRUE(desk.marker());
    EXPECT_EQ(desk.stockBarcode(), QStringLiteral("12345678"));
}

TEST_F(BookingSessionTest, EachStepGoesBackWhereItCameFrom)
{
    // fromMember tells whether the step is opened from a member's details, which need a member
    // found first; back is where leaving the step must lead.
    struct Case
    {
        DeskStep step;
        bool fromMember;
        DeskStep back;
    };
    const QList<Case> cases = {
        {DeskStep::Guest, false, DeskStep::BookingIn},
        {DeskStep::Search, false, DeskStep::BookingIn},
        {DeskStep::Registered, false, DeskStep::BookingIn},
        {DeskStep::TillContents, false, DeskStep::BookingIn},
        {DeskStep::Unlisted, true, DeskStep::MemberDetails},
        {DeskStep::TemporaryCode, true, DeskStep::MemberDetails},
        {DeskStep::NoMoney, true, DeskStep::MemberDetails},
        {DeskStep::PermanentChange, true, DeskStep::MemberDetails},
    };
    for (const Case &c : cases) {
        if (c.fromMember) {
            ASSERT_EQ(desk.find(QStringLiteral("42")).next, DeskStep::MemberDetails);
        }
        EXPECT_EQ(desk.open(c.step).next, c.step);
        EXPECT_EQ(desk.back().next, c.back) << int(c.step);
        EXPECT_EQ(desk.step(), c.back);
        // Leaves the member's details for BOOKING IN, so the next row can look up the member from
        // the start.
        desk.back();
    }
    // SetUp entered the desk without a session, so open refuses this step and the desk stays at
    // BOOKING IN.
    EXPECT_EQ(desk.open(DeskStep::PreRegistered).next, DeskStep::BookingIn)
        << "no class bookings without a session";
    // Moving between steps, and finding a member on the way, must not write anything.
    EXPECT_EQ(written(), 0);
}

TEST_F(BookingSessionTest, GuestIsConfirmedThenCheckedThenBooked)
{
    desk.open(DeskStep::Guest);
    const QString problem =
        QStringLiteral("Problem encountered with Amount (non-zero or invalid chars!)\r OR Guest "
                       "Name field is blank. [CB:L0630]");

    // The question shows the name without its surrounding blanks. With no reply queued it counts
    // as declined, which keeps the guest step open and needs no message.
    const DeskTransition notConfirmed = desk.bookGuest(QStringLiteral(" Jo "), QStringLiteral("3"));
    EXPECT_EQ(asked, QStringList({QStringLiteral("Jo: Is this correct?")}));
    EXPECT_EQ(notConfirmed.next, DeskStep::Guest);
    EXPECT_TRUE(notConfirmed.messages.isEmpty());

    asked.clear();
    // A blank amount is caught before the question, so no reply is used up.
    const DeskTransition empty = desk.bookGuest(QStringLiteral("Jo"), QStringLiteral(" "));
    EXPECT_TRUE(asked.isEmpty()) << "no amount, no question";
    EXPECT_EQ(texts(empty), QStringList({problem}));
    // "abc" is not blank, so the name is asked about first and the Yes is used; the amount is
    // found not to be a number after that.
    answers = {true};
    const DeskTransition letters = desk.bookGuest(QStringLiteral("Jo"), QStringLiteral("abc"));
    EXPECT_EQ(texts(letters), QStringList({problem})) << "the name is confirmed first";
    EXPECT_EQ(letters.next, DeskStep::Guest);
    EXPECT_EQ(written(), 0);

    answers = {true};
    const DeskTransition booked = desk.bookGuest(QStringLiteral("Jo"), QStringLiteral("3.50"));
    EXPECT_EQ(booked.next, DeskStep::BookingIn);
    EXPECT_TRUE(booked.messages.isEmpty());
    // Code G, person 0 and amount 3.5, run together.
    EXPECT_EQ(db.scalar("SELECT CbCode || CbPerson || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("G03.5"));
}

TEST_F(BookingSessionTest, UnlistedAndOwedFeesFromTheMembersDetails)
{
    desk.find(QStringLiteral("42"));
    desk.open(DeskStep::Unlisted);
    EXPECT_EQ(desk.feeText(), QString()) << "the unlisted step empties the fee shown";
    // A negative amount is refused and the desk stays on the unlisted step, so the next call can
    // try 7.25 without opening it again.
    const DeskTransition refused = desk.bookUnlisted(QStringLiteral("-2.50"));
    EXPECT_EQ(refused.next, DeskStep::Unlisted);
    EXPECT_EQ(texts(refused),
              QStringList({QStringLiteral(
                  "Problem encountered with Amount (non-zero or invalid chars)!. [CB:L6910]")}));
    EXPECT_EQ(desk.bookUnlisted(QStringLiteral("7.25")).next, DeskStep::BookingIn);
    EXPECT_EQ(db.scalar("SELECT CbCode || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("UN7.25"));
    // While his booking is in the cashbook, member 42 counts as registered for the day and find
    // would turn him away.
    db.exec("DELETE FROM cashbook");

    desk.find(QStringLiteral("42"));
    EXPECT_FALSE(*desk.memberOwes());
    desk.open(DeskStep::NoMoney);
    // Key 0 with the list's prompt text stands for no choice made, and is refused without leaving
    // the step.
    const DeskTransition none = desk.bookNoMoney(0, QStringLiteral("SELECT CATEGORY"));
    EXPECT_EQ(none.next, DeskStep::NoMoney);
    EXPECT_EQ(texts(none),
              QStringList({QStringLiteral("Invalid or no code selected. [CB:L0903]")}));
    // The fee key comes from SetUp. The amount lands in cbowing, which is what turns memberOwes
    // from false to true.
    EXPECT_EQ(desk.bookNoMoney(adult, QStringLiteral("Adult")).next, DeskStep::BookingIn);
    EXPECT_TRUE(*desk.memberOwes());
    EXPECT_EQ(db.scalar("SELECT CbCode || CbMoneyValue FROM cbowing").toString(),
              QStringLiteral("AD5.0"));

    // A permanent change stays with the member and shows his new fee.
    const qint32 junior = test::addFee(db, 2, QStringLiteral("Junior"), QStringLiteral("JU"), 3.0);
    db.exec("DELETE FROM cashbook");
    desk.find(QStringLiteral("42"));
    desk.open(DeskStep::PermanentChange);
    EXPECT_EQ(desk.changeFee(junior).next, DeskStep::MemberDetails);
    EXPECT_EQ(desk.feeText(), QStringLiteral("Junior          (    3.00)"));
}

TEST_F(BookingSessionTest, TillPaidPrintedAndEmptiedLineByLine)
{
    // An empty till gives a failure with a text to show, not a receipt without lines.
    const Result<TillReceipt> nothing = desk.receipt();
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.failure().text(),
              QStringLiteral("Unable to print receipt - no records found. [CB:L8649]"));

    desk.find(QStringLiteral("42"));
    desk.registerMember();
    // This one Yes is for the guest's name and is gone after the booking, so the first deletion
    // below is answered No.
    answers = {true};
    desk.open(DeskStep::Guest);
    desk.bookGuest(QStringLiteral("Jo"), QStringLiteral("2"));
    const Result<TillReceipt> receipt = desk.receipt();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->lines.size(), 2);
    EXPECT_EQ(receipt->printed, QDate(2024, 3, 7)) << "the receipt is dated by the clock";

    desk.open(DeskStep::TillContents);
    // A receipt line carries the key of its till row, which is what deleteTillLine expects.
    const qint32 first = receipt->lines.first().key();
    const DeskTransition declined = desk.deleteTillLine(first);
    EXPECT_EQ(declined.next, DeskStep::TillContents);
    EXPECT_EQ(asked.last(), QStringLiteral("Delete highlighted sales item: Are you sure?"));
    answers = {true};
    // The declined attempt left the row in place, so the same key can be deleted now. The guest's
    // line remains, and with it the till step.
    EXPECT_EQ(desk.deleteTillLine(first).next, DeskStep::TillContents);
    answers = {true};
    EXPECT_EQ(desk.deleteTillLine(receipt->lines.last().key()).next, DeskStep::BookingIn)
        << "the last line gone, back to the number box";

    // Both lines are deleted, so a new guest is booked to give payTill something to pay.
    desk.open(DeskStep::Guest);
    answers = {true};
    desk.bookGuest(QStringLiteral("Jo"), QStringLiteral("2"));
    EXPECT_EQ(desk.payTill().next, DeskStep::BookingIn);
    EXPECT_EQ(count("SELECT count(*) FROM till"), 0);
    // Paying moves the line from till to tillarchive. A count of one also shows that the two
    // deleted lines were not archived.
    EXPECT_EQ(count("SELECT count(*) FROM tillarchive"), 1);
}
