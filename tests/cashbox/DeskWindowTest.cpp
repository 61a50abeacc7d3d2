/*
 * Drives the whole desk window as a clerk would: rows go into the test database, open() builds the
 * window on them, buttons are clicked or numbers typed, and labels, step names and tables are read
 * back. Rows have to be in place before open(), or before a later showDay() that reads them. The
 * desk books for 5 March 2024 while receipts and the till archive carry 7 March, so a mix-up of
 * the two dates shows. Messages are recorded for checking; answers are queued beforehand with
 * addAnswers(), and a question without one counts as No.
 */
#include "DeskWindowFixture.h"
#include "cashbox/ui/BookingPages.h"
#include "cashbox/ui/HomePage.h"
#include "cashbox/ui/TfrmControlPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

using test::DeskWindow;

// Only Karate has a group, so the maximum follows the chosen entry: 0 for Yoga, 20 for Karate. The
// list runs by time, although the 18:00 session was stored first.
TEST_F(DeskWindow, HomePageListsTheDaysSessionsAndKeepsTheMonthValid)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), QStringLiteral("Yoga"));
    open();
    auto *sessions = find<QComboBox>("cbSessions");
    ASSERT_EQ(sessions->count(), 2);
    EXPECT_EQ(sessions->itemText(0), QStringLiteral("( 10:00:00 ) Yoga"));
    EXPECT_EQ(sessions->itemText(1), QStringLiteral("( 18:00:00 ) Karate"));
    EXPECT_TRUE(find<QCheckBox>("cbselectsession")->isChecked());
    EXPECT_EQ(window->homePage()->chosenSession()->maximum, 0);
    sessions->setCurrentIndex(1);
    EXPECT_EQ(window->homePage()->chosenSession()->maximum, 20);

    // 31 January has no sessions, so the list empties and its check box is disabled. It is also
    // the awkward day for a month change: February has no 31st, so the calendar must land on 1
    // February instead of an invalid date.
    window->homePage()->showDay(QDate(2024, 1, 31));
    EXPECT_FALSE(find<QCheckBox>("cbselectsession")->isEnabled());
    EXPECT_EQ(sessions->count(), 0);
    auto *month = find<QComboBox>("cbCashboxMonthSelect");
    month->setCurrentIndex(1);
    // setCurrentIndex() does not raise activated(), which Qt sends only for a choice made by the
    // user, so the signal is emitted by hand to run the month change.
    Q_EMIT month->activated(1);
    EXPECT_EQ(find<QCalendarWidget>("CashBoxCalendar")->selectedDate(), QDate(2024, 2, 1));
}

TEST_F(DeskWindow, BookingInAMemberByNumberWithPlacesAndTotals)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 3);
    const qint32 session =
        test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    db.exec("INSERT INTO classbooking (ClassBookingID, PersonID, Surname) VALUES (?, 7, 'Booked')",
            {session});
    // An account row of the desk's day that belongs to no booking. It shows in StockTotal as -3.00
    // and stays out of AccountTotal and the till, which both read 5.00 once Tom's fee is taken.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, MoneyValue) VALUES "
            "('2024', '03', '05', -3.0)");
    open();
    window->btnCashBookClick();
    EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsCashBoxMain"));
    EXPECT_EQ(text("lblCBheader1"), QStringLiteral("BOOKING IN ON 05/03/2024"));
    EXPECT_EQ(text("lblCBheader2"), QStringLiteral("FOR ( 18:00:00 ) Karate"));
    // The group's maximum of 3 less one class booking leaves 2. After Tom registers it is 3 - 1 -
    // 1 = 1, which is what brings on the capacity question for the scan further down.
    EXPECT_EQ(text("lblRemaining"), QStringLiteral("[ 2 ] REMAINING"));
    EXPECT_EQ(text("StockTotal"), QStringLiteral("  -£3.00"));
    // With nobody registered the minimum payment is on offer and the empty till cannot be paid
    // off. The first booking turns both buttons round, as the checks after btnRegisterNow show.
    EXPECT_TRUE(find<QPushButton>("btnMinPay")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("btnFromBooking")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("btnPAY")->isEnabled());

    typeNumber(QStringLiteral("42"));
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    EXPECT_EQ(text("PC"), QStringLiteral("Adult          (    5.00)"));
    // isVisibleTo() asks whether the label would show if the window did, so the check holds even
    // when the test never puts the window on screen.
    EXPECT_TRUE(find<QLabel>("labelOK")->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QLabel>("labelOWE1")->isVisibleTo(window.get()));
    click("btnRegisterNow");
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(text("lblmembreg"), QStringLiteral("[ 1 ] REGISTERED"));
    EXPECT_EQ(text("AccountTotal"), QStringLiteral("   £5.00"));
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £5.00"));
    EXPECT_EQ(text("lblRemaining"), QStringLiteral("[ 1 ] REMAINING"));
    EXPECT_FALSE(find<QPushButton>("btnMinPay")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("btnPAY")->isEnabled());
    // The day is stored as two-character text, so joining it to the code gives 05AD. The 5th is
    // the desk's day; the clock's would read 07.
    EXPECT_EQ(db.scalar("SELECT CbDay || CbCode FROM cashbook").toString(), QStringLiteral("05AD"));

    // Typed again: refused as already booked. Scanned with one place left: the capacity
    // question comes first, and No stops there.
    typeNumber(QStringLiteral("42"));
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Member Tom Brown has\ralready been registered for today."));
    messages.clear();
    typeNumber(QStringLiteral("A00000042"));
    // One entry proves the order of the checks: had the booked-already check run first, its
    // refusal would stand here and not a question. The size is asserted because first() must not
    // be called on an empty list.
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.entries().first().question);
    EXPECT_TRUE(
        messages.texts().first().contains(QStringLiteral("prescribed maximum participants")));
    // The refused number is cleared, so the next one typed does not run on behind it.
    EXPECT_EQ(find<QLineEdit>("cseEdit")->text(), QString());

    messages.clear();
    // Text that is no number and a number without a member fail with different messages: abc gives
    // L6094, while 77 reads as a number but finds nobody and gives L0117.
    typeNumber(QStringLiteral("abc"));
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral(
                                    "A problem was encountered with the member\rnumber specified "
                                    "in the edit box.  [CB:L6094]")}));
    messages.clear();
    typeNumber(QStringLiteral("77"));
    EXPECT_EQ(
        messages.texts(),
        QStringList({QStringLiteral("No member found for the specified number. [CB:L0117]")}));
}

TEST_F(DeskWindow, LicenceQuestionAndTheOtherStepsReturnWhereTheyShould)
{
    // The licence ends on 7 March, the clock's day. It counts as expired on that day itself,
    // although on the desk's 5 March it would still be running, so the question shows that the
    // clock decides.
    test::addMember(db, 43, QStringLiteral("Ann"), QStringLiteral("Cole"), true, QDate(2024, 3, 7));
    open();
    window->btnCashBookClick();
    typeNumber(QStringLiteral("43"));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(
        QStringLiteral("The licence for this person has expired and")));
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cbextras WHERE PersonalUnique = 43").toInt(), 0)
        << "No writes nothing";

    messages.clear();
    click("btnDoGuest");
    EXPECT_EQ(step(), QStringLiteral("tsCB05"));
    messages.addAnswers({Answer::Yes});
    // A negative amount is refused like an empty name, under the same text, and the guest step
    // stays open for correction.
    find<QLineEdit>("GuestAmount")->setText(QStringLiteral("-3.50"));
    find<QLineEdit>("GuestName")->setText(QStringLiteral("Jo Guest"));
    click("btnRegGuest");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Problem encountered with Amount (non-zero or invalid chars!)\r OR "
                             "Guest Name field is blank. [CB:L0630]"));
    EXPECT_EQ(step(), QStringLiteral("tsCB05"));
    messages.addAnswers({Answer::Yes});
    // Only the amount is typed again. The name survived the refusal, as the next question shows by
    // naming Jo Guest.
    find<QLineEdit>("GuestAmount")->setText(QStringLiteral("3.50"));
    click("btnRegGuest");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Jo Guest: Is this correct?"));
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £3.50"));

    typeNumber(QStringLiteral("42"));
    click("btnNoMoney");
    EXPECT_EQ(step(), QStringLiteral("tsCB10"));
    auto *category = find<QComboBox>("cbNoMoney");
    // A fee saved as owing still books the member: cbowing takes the chosen category's code, AD,
    // and typing 42 again is refused just as after a paid booking.
    category->setCurrentIndex(1);
    click("btnSaveOwing");
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cbowing").toString(), QStringLiteral("AD"));
    typeNumber(QStringLiteral("42"));
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Member Tom Brown has\ralready been registered for today."));

    click("btnViewReg");
    EXPECT_EQ(step(), QStringLiteral("tsCB03"));
    // Two bookings are listed, the guest and Tom, and each delete asks once, so two answers are
    // queued. Removing Tom's booking must take his owed fee with it, or he would owe for a session
    // he is no longer booked in.
    messages.addAnswers({Answer::Yes, Answer::Yes});
    click("btnDelete");
    click("btnDelete");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cashbook").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cbowing").toInt(), 0);
    EXPECT_FALSE(find<QPushButton>("btnViewReg")->isEnabled());
}

TEST_F(DeskWindow, TillKeptFromAnEarlierRunReceiptAndPayNow)
{
    db.exec("INSERT INTO clubnames (Clubname, CompanyReg, VATreg, Address1, Postcode) VALUES "
            "('Vorn Centre', 'C123', 'GB99', '1 High St', 'AB1 2CD')");
    // TillItemCost is the cost of the whole line, not of one item: two suits at 24.5 and a fee of
    // 5.0 make 29.50, where multiplying by the number would give 54.00. The lines are stored
    // before open(), as if left by an earlier run.
    db.exec("INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode) VALUES "
            "('Karate Suit', 2, 24.5, '111111111111'), ('Session Fees ', 1, 5.0, '222222222222'), "
            "('Refund', 1, 0, '333333333333')");
    open();
    window->btnCashBookClick();
    EXPECT_EQ(text("tilltotal"), QStringLiteral("  £29.50"));
    EXPECT_TRUE(find<QPushButton>("btnReceipt")->isEnabled());

    click("btnReceipt");
    QFile dump(reportFolder() + QStringLiteral("/001-receipt.txt"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(dump.readAll());
    // Descriptions are printed in capitals with their trailing space kept, and the date is the
    // clock's. Empty address fields keep their commas, hence four of them between the street and
    // the postcode.
    for (const char *shown :
         {"\"SALES RECEIPT\"", "\"Vorn Centre\"", "\"KARATE SUIT\"", "\"24.50\"",
          "\"SESSION FEES \"", "\"29.50\"", "\"DATE: 07/03/2024\"", "\"1 High St,,,,AB1 2CD\""})
        EXPECT_TRUE(page.contains(QString::fromLatin1(shown))) << shown << page.toStdString();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM till").toInt(), 3) << "the receipt leaves the till";

    click("btnPAY");
    // TotalItems counts till lines and not pieces: the item numbers add up to 2 + 1 + 1 = 4, but 3
    // is archived.
    EXPECT_EQ(db.scalar("SELECT TillDate || ' ' || TotalItems FROM tillarchive").toString(),
              QStringLiteral("2024-03-07 3"));
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £0.00"));
    EXPECT_FALSE(find<QPushButton>("btnReceipt")->isEnabled());
    // The till emptied behind the disabled button: the receipt is refused, and nothing is
    // printed (without the guard an empty receipt would reach the report sink, not hang).
    messages.clear();
    // Qt ignores click() on a disabled button, so the handler is called directly to reach its own
    // check for an empty till.
    window->bookingPages()->btnReceiptClick();
    EXPECT_EQ(
        messages.texts(),
        QStringList({QStringLiteral("Unable to print receipt - no records found. [CB:L8649]")}));
    EXPECT_FALSE(QFile::exists(reportFolder() + QStringLiteral("/002-receipt.txt")));
}

TEST_F(DeskWindow, DeletingTheLastTillLineReturnsToBookingIn)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES (10, 1, "
            "'Belt', 5)");
    // The account row and the till line share one random code, which ties them together as a
    // single sale. Stocknumb holds 10 here, the stock row's "Unique" and not its Stocknumb of 1.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, Stock, Stocknumb, "
            "NumofStock, "
            "MoneyValue, RandomCode) VALUES ('2024', '03', '05', 1, 10, 2, 8.0, '100000000001')");
    db.exec("INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode) VALUES "
            "('Belt', 2, 8.0, '100000000001')");
    open();
    window->btnCashBookClick();
    EXPECT_EQ(text("StockTotal"), QStringLiteral("   £8.00"));
    click("btnviewtill");
    EXPECT_EQ(step(), QStringLiteral("tsCB12"));
    messages.addAnswers({Answer::Yes});
    click("btnDeleteCT");
    EXPECT_EQ(messages.texts(),
              QStringList({QStringLiteral("Delete highlighted sales item: Are you sure?")}));
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    // The two belts sold go back on the shelf, 5 + 2 = 7, and the sale's account row goes with the
    // till line. With no line left to view, the desk is back at booking in.
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 7);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 0);
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £0.00"));
}

TEST_F(DeskWindow, MembersPickedFromTheClassBookingsOrBySurname)
{
    // The search for "mac" ignores case, and so does the order of its results: Macdonald comes
    // before MacKay because d sorts before k. By character code the capital K would come first and
    // the selection would be member 50.
    test::addMember(db, 50, QStringLiteral("Ian"), QStringLiteral("MacKay"));
    test::addMember(db, 51, QStringLiteral("Al"), QStringLiteral("Macdonald"));
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    const qint32 session =
        test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    db.exec("INSERT INTO classbooking (ClassBookingID, PersonID, Firstname, Surname) VALUES "
            "(?, 42, 'Tom', 'Brown')",
            {session});
    open();
    window->btnCashBookClick();
    click("btnFromBooking");
    EXPECT_EQ(step(), QStringLiteral("tsCB04"));
    click("btnBookSelect");
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    EXPECT_EQ(text("membnumber"), QStringLiteral("42"));
    // Cancelling leaves the details without booking anyone; the count of zero at the end of the
    // test covers this too.
    click("btnCodeUpdateCancel");
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));

    click("btnSearchNow");
    EXPECT_EQ(step(), QStringLiteral("tsCB11"));
    find<QLineEdit>("edtSearch")->setText(QStringLiteral("mac"));
    click("btnSearchCB");
    click("btnSearchSelect");
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    EXPECT_EQ(text("membnumber"), QStringLiteral("51"));
    // A member without a category can be opened but not registered: the placeholder is shown with
    // a zero fee, and registering is refused before a booking is written.
    EXPECT_EQ(text("PC"), QStringLiteral("NOT DEFINED YET          (    0.00)"));
    click("btnRegisterNow");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral(
                  "Unable to locate FEES data code\ror no code has been selected. [CB:L0220]"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cashbook").toInt(), 0);
}

TEST_F(DeskWindow, RefusedPrepaidTicketShowsTheFeeThatRegisterThenBooks)
{
    open();
    window->btnCashBookClick();
    // A leading 8 marks a prepaid ticket, and the eight digits after it are the member's number,
    // here 42.
    typeNumber(QStringLiteral("800000042"));
    EXPECT_EQ(text("PC"), QStringLiteral("Pre-Paid"));
    click("btnRegisterNow");
    EXPECT_TRUE(messages.texts().last().endsWith(QStringLiteral("[CB:L06298]")));
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    // The refusal also drops the prepaid choice, so the label shows the member's own fee before he
    // is asked to pay it. The second click on the same button then books AD at 5.0 instead of
    // failing again.
    EXPECT_EQ(text("PC"), QStringLiteral("Adult          (    5.00)"));
    click("btnRegisterNow");
    EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue FROM cashbook").toString(),
              QStringLiteral("AD 5.0"));
}

TEST_F(DeskWindow, PlacesShowOnlyWithASessionAndTheWebSiteOnlyWithAnAddress)
{
    open();
    EXPECT_FALSE(find<QAction>("VelmarWebsite")->isEnabled());
    window->btnCashBookClick();
    EXPECT_FALSE(find<QLabel>("lblRemaining")->isVisibleTo(window.get()));

    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    // The day is shown again so that the home page has the new session to choose; entering the
    // booking pages after that brings up the places label that was hidden without one.
    window->homePage()->showDay(QDate(2024, 3, 5));
    window->btnCashBookClick();
    EXPECT_TRUE(find<QLabel>("lblRemaining")->isVisibleTo(window.get()));
}

// Bookings of an earlier day were never closed (the session was left open across midnight):
// the desk names them when it opens, since its own day's totals do not show them.
TEST_F(DeskWindow, ASessionLeftOpenOnAnEarlierDayIsNamedWhenTheDeskOpens)
{
    // Month and day are passed as text and stored as given, so a row can hold "2" and "9" as well
    // as "03" and "04".
    const auto book = [this](const char *month, const char *day, qint32 group, qint32 person) {
        db.exec("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, CbSurname, "
                "CbMoneyValue, CbCode, CbOwesMoney) VALUES ('2024', ?, ?, ?, ?, 'Left', 5.0, "
                "'AD', 0)",
                {QString::fromLatin1(month), QString::fromLatin1(day), group, person});
    };
    for (qint32 person = 1; person <= 42; ++person)
        book("03", "04", 0, person);
    book("2", "9", 0, 1);   // texts typed without leading zeros
    book("03", "05", 0, 2); // the desk's own day
    book("03", "01", 9, 3); // another group's desk
    open();
    window->btnCashBookClick();
    // The earliest day comes first by its date, not by its text or order of storing: as text "03"
    // would sort before "2". The whole list is compared, so it also proves that the desk's own day
    // and group 9 are not named.
    EXPECT_EQ(
        messages.texts(),
        QStringList({QStringLiteral("The session of 09/02/2024 is still open: 1 booking"),
                     QStringLiteral("The session of 04/03/2024 is still open: 42 bookings")}));
    EXPECT_EQ(text("lblmembreg"), QStringLiteral("[ 1 ] REGISTERED"));
}
