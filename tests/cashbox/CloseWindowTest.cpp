/*
 * Works the desk window as a user would, from booking a member in to closing the session, paying
 * the minimum or printing the day, and checks what is left behind. A test adds its own rows, calls
 * open(), clicks buttons by object name, then reads the page shown, the database, the recorded
 * messages and the files in the reports folder. The fixture supplies member 42, Tom Brown, with an
 * Adult fee of 5.00. A click that brings up a question or a modal dialog needs its answer queued
 * beforehand, because the click does not return until the dialog is answered.
 */
#include "DeskWindowFixture.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

using namespace tolvane;

namespace {

using test::DeskWindow;

// Reports are written to a folder of the installation instead of being previewed.
class CloseWindow : public DeskWindow
{
protected:
    ScopedEnvironment reports{"TOLVANE_REPORT_DIR", (QDir::currentPath() + "/reports").toUtf8()};

    int rows(const char *sql) const { return db.scalar(sql).toInt(); }
    // Counts the files lying in the folder, not those of the last action, so within a test the
    // number adds up. A folder that does not exist yet counts as 0.
    int reportCount() const
    {
        return int(QDir(QDir::currentPath() + "/reports").entryList(QDir::Files).size());
    }
    // Answers the next modal dialog with one of its buttons and remembers whether "Pay
    // Instructor" was enabled.
    void answerDialog(const char *button)
    {
        // The zero timer fires once an event loop runs, which is the dialog's own loop, so this
        // has to be called before the click that opens the dialog. The lambda keeps only the
        // pointer to the button name, so pass a string literal.
        QTimer::singleShot(0, qApp, [this, button] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            // Read before the click below, which answers the dialog.
            payEnabled = modal->findChild<QCheckBox *>("cbFinishInstructor")->isEnabled();
            modal->findChild<QPushButton *>(button)->click();
        });
    }
    // Stays empty until a dialog has been answered, so "no dialog came" differs from "the box was
    // disabled".
    std::optional<bool> payEnabled;
};

} // namespace

TEST_F(CloseWindow, FinishSessionClosesThroughTheDialogAndReturnsHome)
{
    open();
    window->btnCashBookClick();
    click("btnClose");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox")) << "no bookings: straight home";

    // With one booking made, btnClose leads to the tsfinish page instead of straight home.
    window->btnCashBookClick();
    typeNumber(QStringLiteral("42"));
    click("btnRegisterNow");
    click("btnClose");
    EXPECT_EQ(page(), QStringLiteral("tsfinish"));
    answerDialog("BitBtn2");
    click("btnFinishCashbox");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(rows("SELECT count(*) FROM cashbook"), 1) << "Do Not Close keeps the bookings";

    // The booking kept by the first answer is still there, so the same close can be tried again,
    // this time with BitBtn1.
    window->btnCashBookClick();
    click("btnClose");
    answerDialog("BitBtn1");
    click("btnFinishCashbox");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(payEnabled, std::optional<bool>(false)) << "no session chosen";
    EXPECT_EQ(rows("SELECT count(*) FROM cashbook"), 0);
    // The desk's day is 5 March, so the attendance lands in column RegDetails_5 of the row for
    // month 03, and the month's total goes to 1.
    EXPECT_EQ(db.scalar("SELECT RegDetails_5 || '/' || RegGradeTot FROM register WHERE "
                        "RegPersonUnique = 42 AND RegMonth = '03'")
                  .toString(),
              QStringLiteral("XX/1"));
    EXPECT_EQ(db.scalar("SELECT \"Transaction\" FROM accounts").toString(),
              QStringLiteral("Fees taken from unspecified class"));
    EXPECT_EQ(db.scalar("SELECT MoneyValue FROM accounts").toDouble(), 5.0);
    // Counted after both tries, so 2 also shows that the refused close left no file.
    EXPECT_EQ(reportCount(), 2) << "the class list, as PDF and text";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(CloseWindow, FeesOwingFromMemberDetailsAndBackWithTheLabels)
{
    // A fee of 5.00 owed since 1 March, four days before the desk's day.
    db.exec("INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, CbSurname, "
            "CbFirstname, CbMoneyValue, CbCode) VALUES ('2024', '03', '01', 0, 42, 'Brown', "
            "'Tom', 5.0, 'AD')");
    open();
    window->btnCashBookClick();
    typeNumber(QStringLiteral("42"));
    // isVisibleTo asks whether the label would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(find<QLabel>("LabelOWE")->isVisibleTo(window.get()));
    click("btnEditOwe");
    EXPECT_EQ(page(), QStringLiteral("tsOwing"));
    EXPECT_EQ(text("lblOwingSurname"), QStringLiteral("Brown"));
    // Closing without paying returns to the same member step with the debt still marked.
    click("btnOwingClose");
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain"));
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    EXPECT_TRUE(find<QLabel>("LabelOWE")->isVisibleTo(window.get()));

    click("btnEditOwe");
    // Paying removes the cbowing row, puts the 5.00 in the till, swaps LabelOWE for labelOWE1 and
    // disables btnEditOwe, so the fee cannot be paid a second time from here.
    click("btnOwiingPay");
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain"));
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    EXPECT_FALSE(find<QLabel>("LabelOWE")->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QLabel>("labelOWE1")->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QPushButton>("btnEditOwe")->isEnabled());
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £5.00"));
    EXPECT_EQ(rows("SELECT count(*) FROM cbowing"), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// The day printed is 5 March, picked in the calendar, although the clock says 7 March. A day
// without accounts gives a message and no file; a day with one credit gives two files.
TEST_F(CloseWindow, EndOfDayPrintsTheCalendarsDayAndGoesBack)
{
    open();
    click("btnEndofDay");
    EXPECT_EQ(page(), QStringLiteral("tsEndofDay"));
    EXPECT_FALSE(find<QPushButton>("btnReconcile")->isEnabled());
    click("btnPrintDaily");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(
        messages.texts(),
        QStringList({QStringLiteral("No accounts records found for 05/03/2024. [CB:L8104]")}));
    EXPECT_EQ(reportCount(), 0);

    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
            "\"Transaction\", TransType, MoneyValue) VALUES ('2024', '03', '05', '2024-03-05', "
            "'Fees for: Karate', 'C', 12.0)");
    click("btnEndofDay");
    click("btnPrintDaily");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(reportCount(), 2);
    // Leaving by btnDailyBack goes home without printing.
    click("btnEndofDay");
    click("btnDailyBack");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
}

// The desk is left only after a Yes. Nobody is booked in, so half of the takings would be 0 and
// the minimum of 10 applies; it is stored as -10 because the money goes out.
TEST_F(CloseWindow, MinimumPaymentLeavesTheDeskOnlyOnceMade)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    db.exec("INSERT INTO clubnames (Clubname, Minimumpayment, Percentpayment) VALUES ('Vorn "
            "Centre', '10', 50)");
    open();
    window->btnCashBookClick();
    click("btnMinPay");
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain")) << "answered No";
    EXPECT_EQ(rows("SELECT count(*) FROM accounts"), 0);

    // The first click had no answer queued and counted as No; this Yes has to be queued before the
    // second click.
    messages.addAnswers({Answer::Yes});
    click("btnMinPay");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(db.scalar("SELECT MoneyValue FROM accounts").toDouble(), -10.0);
    EXPECT_EQ(reportCount(), 2);
}

// The places follow the bookings: 20 at first, 19 after registering member 42 and 20 again after
// the delete. The minimum payment is offered only while the session has no booking.
TEST_F(CloseWindow, DeletingTheLastBookingOfASessionOffersTheMinimumPaymentAgain)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    open();
    window->btnCashBookClick();
    EXPECT_TRUE(find<QPushButton>("btnMinPay")->isEnabled());
    typeNumber(QStringLiteral("42"));
    click("btnRegisterNow");
    EXPECT_FALSE(find<QPushButton>("btnMinPay")->isEnabled());
    EXPECT_EQ(text("lblRemaining"), QStringLiteral("[ 19 ] REMAINING"));

    click("btnViewReg");
    messages.addAnswers({Answer::Yes});
    click("btnDelete");
    EXPECT_EQ(rows("SELECT count(*) FROM cashbook"), 0);
    EXPECT_EQ(rows("SELECT count(*) FROM till"), 1) << "the booking's till line stays";
    EXPECT_TRUE(find<QPushButton>("btnMinPay")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("btnViewReg")->isEnabled());
    EXPECT_EQ(text("lblRemaining"), QStringLiteral("[ 20 ] REMAINING"));
}

// A close whose fees would pass the largest amount the accounts keep says so and writes
// nothing: the bookings stay for a close once they are put right.
TEST_F(CloseWindow, AClosePastTheLargestAmountIsRefusedAndWritesNothing)
{
    // The member's and the guest's fees add up to 99999999999.9999 + 42.345 = 100000000042.3449,
    // one digit longer before the point than the first amount. The guest row has person 0 and
    // carries the name in CbSurname.
    db.exec("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, CbSurname, "
            "CbFirstname, CbMoneyValue, CbCode, CbOwesMoney) VALUES ('2024', '03', '05', 0, 42, "
            "'Brown', 'Tom', 99999999999.9999, 'UN', 0), ('2024', '03', '05', 0, 0, 'Jo', "
            "'** GUEST STUDENT **', 42.345, 'G', 0)");
    open();
    window->btnCashBookClick();
    click("btnClose");
    answerDialog("BitBtn1");
    click("btnFinishCashbox");
    EXPECT_EQ(page(), QStringLiteral("tsCashBox"));
    EXPECT_EQ(messages.texts(), QStringList{"Unable to insert ACCOUNTS Record. [CB:L3874]"});
    // Counts cashbook, accounts, register and guestregister in that order, so a close that stopped
    // halfway would show up as a number other than 0 in the last three.
    EXPECT_EQ(db.scalar("SELECT (SELECT count(*) FROM cashbook) || ' ' || "
                        "(SELECT count(*) FROM accounts) || ' ' || (SELECT count(*) FROM "
                        "register) || ' ' || (SELECT count(*) FROM guestregister)")
                  .toString(),
              QStringLiteral("2 0 0 0"));
}
