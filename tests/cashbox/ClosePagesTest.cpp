/*
 * Drives the pages around closing a session by clicking their buttons, then looks at the database,
 * the report files, the recorded messages and the emitted signals. Finishing opens a modal dialog
 * that blocks the click, so a ModalClicker has to be set up just before it to press a button from
 * inside the dialog's event loop. ReportFolder sends reports to files, which are read as PDF text
 * or as the text model beside it. The usual order is fixture, report folder, message recorder,
 * page, then setDesk and the click.
 */
#include "CloseFixture.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/InstructorPay.h"
#include "cashbox/ui/EndOfDayPage.h"
#include "cashbox/ui/FeesOwingPage.h"
#include "cashbox/ui/FinishPage.h"
#include "cashbox/ui/MinimumPayment.h"
#include "cashbox/ui/TfrmFinishCB.h"
#include "platform/core/Messages.h"
#include "support/PdfTools.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// The same day as the sessions of CloseFixture. The desk's group 3 differs on purpose from group
// 7, Karate, so a test can tell which of the two was used.
const Desk desk{QDate(2024, 3, 12), 3};

// Clicks a button of the next modal dialog once it is shown, and remembers the state of its
// "Pay Instructor" box.
class ModalClicker
{
public:
    explicit ModalClicker(const char *button)
    {
        // A timer of 0 fires when an event loop next runs, which is the loop of the dialog opened
        // by the following click. The lambda keeps this, so the object has to live until then.
        // Without a dialog it does nothing and payState stays empty, which the tests check.
        QTimer::singleShot(0, qApp, [this, button] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Read before the click below, because that click ends the dialog.
            if (auto *pay = modal->findChild<QCheckBox *>("cbFinishInstructor"))
                payState = {pay->isChecked(), pay->isEnabled()};
            modal->findChild<QPushButton *>(button)->click();
        });
    }
    std::optional<std::pair<bool, bool>> payState; // ticked, enabled
};

// Reports land in the installation's reports/ folder instead of a preview.
struct ReportFolder
{
    // The path is taken from the current directory at this moment. Asking for the fixture makes
    // callers build it first, although nothing is read from it.
    explicit ReportFolder(const test::CloseFixture &fixture)
        : path(QDir::currentPath() + "/reports"), environment("TOLVANE_REPORT_DIR", path.toUtf8())
    {
        Q_UNUSED(fixture);
    }
    // QDir sorts by name, so the .pdf comes before the .txt of the same report, and a folder that
    // does not exist gives an empty list.
    QStringList files() const { return QDir(path).entryList(QDir::Files); }
    // A file that cannot be opened gives an empty text. A check that something is absent therefore
    // needs another check that something is present.
    QString text(const QString &file) const
    {
        QFile dump(path + "/" + file);
        return dump.open(QIODevice::ReadOnly) ? QString::fromUtf8(dump.readAll()) : QString();
    }
    // Members are initialised in the order of declaration and environment is built from path, so
    // path has to stay first.
    QString path;
    ScopedEnvironment environment;
};

// Two bookings of 6.00 belong to the desk, making takings of 12.00. Baker is booked before Archer
// so that a list in name order can be told from one in booking order.
void seatClass(test::CloseFixture &fixture)
{
    fixture.group(7, "Karate");
    fixture.member(1, "Ann", "Archer", 5);
    fixture.member(2, "Bob", "Baker", 5);
    fixture.booking(desk, 2, "Bob", "Baker", 6.00, "AD");
    fixture.booking(desk, 1, "Ann", "Archer", 6.00, "AD");
    // These two differ from the desk in one thing each, the day before and group 4, and must be
    // left out of the list and stay in the cashbook.
    fixture.booking({desk.day.addDays(-1), 3}, 4, "Old", "Leftover", 9.00, "AD");
    fixture.booking({desk.day, 4}, 5, "Other", "Grouper", 9.00, "AD");
}

int count(const test::CloseFixture &fixture, const char *sql)
{
    return fixture.db.scalar(sql).toInt();
}

} // namespace

TEST(FinishDialog, PayInstructorOnlyWithASession)
{
    for (const bool session : {true, false}) {
        TfrmFinishCB dialog;
        dialog.FormShow(session);
        const auto *pay = dialog.findChild<QCheckBox *>("cbFinishInstructor");
        EXPECT_EQ(pay->isChecked(), session);
        EXPECT_EQ(pay->isEnabled(), session);
        EXPECT_EQ(dialog.windowTitle(), "Finish with Cashbox");
    }
}

TEST(FinishPage, KeepingTheBookingsWritesNothing)
{
    test::CloseFixture fixture;
    seatClass(fixture);
    // Taken after the setup and compared at the end, so a change in any table would show.
    const QStringList before = fixture.dump();
    TfrmFinishCB dialog;
    FinishPage page;
    page.setFinishDialog(&dialog);
    page.setDesk(desk, std::nullopt);
    QSignalSpy finished(&page, &FinishPage::finished);

    // With rb2 the page finishes without opening the dialog, so no clicker is needed for this
    // first click.
    page.findChild<QRadioButton *>("rb2")->setChecked(true);
    page.findChild<QPushButton *>("btnFinishCashbox")->click();
    page.findChild<QRadioButton *>("rb1")->setChecked(true);
    // With rb1 the dialog does open, and BitBtn2 leaves it with the bookings kept. Both ways emit
    // finished, hence the count of 2.
    ModalClicker keep("BitBtn2");
    page.findChild<QPushButton *>("btnFinishCashbox")->click();

    EXPECT_EQ(finished.count(), 2);
    ASSERT_TRUE(keep.payState);
    // Without a session there is no instructor to pay, so the box is neither ticked nor enabled.
    EXPECT_EQ(*keep.payState, std::make_pair(false, false));
    EXPECT_EQ(fixture.dump(), before);
}

TEST(FinishPage, TransferIsChosenEachTimeThePageOpens)
{
    test::CloseFixture fixture;
    FinishPage page;
    page.setDesk(desk, std::nullopt);
    page.findChild<QRadioButton *>("rb2")->setChecked(true);
    page.findChild<QPushButton *>("btnFinishCashbox")->click();
    // Opening the page again has to bring back rb1, or the choice made for one session would carry
    // over to the next.
    page.setDesk(desk, std::nullopt);
    EXPECT_TRUE(page.findChild<QRadioButton *>("rb1")->isChecked());
}

TEST(FinishPage, CloseWarnsPrintsTheClassListWithThePaymentAndTransfers)
{
    test::CloseFixture fixture;
    seatClass(fixture);
    // A rate of 0 brings a warning but does not stop the close. The payment is then the whole
    // takings, 2 x 6.00 = 12.00, as the checks below expect.
    fixture.centre(0, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    ReportFolder reports(fixture);
    ScopedRecordingMessages messages;
    TfrmFinishCB dialog;
    FinishPage page;
    page.setFinishDialog(&dialog);
    page.setDesk(desk, session);
    QSignalSpy finished(&page, &FinishPage::finished);

    ModalClicker close("BitBtn1");
    page.findChild<QPushButton *>("btnFinishCashbox")->click();

    ASSERT_TRUE(close.payState);
    EXPECT_EQ(*close.payState, std::make_pair(true, true));
    EXPECT_EQ(messages.texts(), QStringList({rateZeroWarning()}));
    ASSERT_EQ(reports.files(), QStringList({"001-classlist.pdf", "001-classlist.txt"}));
    // Reads the finished PDF and not the text model, so this also proves that the words reach the
    // printed page.
    const QString text = test::pdfText(reports.path + "/001-classlist.pdf");
    for (const char *shown :
         {"Archer", "Baker", "CLASS SCHEDULE LISTING FOR 12/03/2024", "( 18:00:00 ) Karate (5)",
          "Balance:", "12.00", "Ann Lee", "HAS RECEIVED PAYMENT OF:", "SIGNATURE OF INSTRUCTOR:"})
        EXPECT_TRUE(text.contains(shown)) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Leftover"));
    EXPECT_FALSE(text.contains("Grouper"));
    EXPECT_TRUE(text.indexOf("Archer") < text.indexOf("Baker"));

    EXPECT_EQ(finished.count(), 1);
    // The two rows left are those of the other day and the other group.
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM cashbook"), 2);
    // Money paid out is stored as a debit with a negative value.
    EXPECT_EQ(fixture.db.scalar("SELECT MoneyValue FROM accounts WHERE TransType = 'D'").toDouble(),
              -12.0);
    // Day 12 of the month is the column, and 07 is the number of the group named by the session's
    // caption.
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM register WHERE RegDetails_12 = '07'"), 2);
}

TEST(FinishPage, TheClassListShowsThePaymentActuallyMade)
{
    struct Case
    {
        const char *minimum;
        const char *paid;
    };
    // Takings 12.00 at 40 %: the share, or the minimum when it is more; never half the balance.
    for (const Case &c : {Case{"0", "\"4.80\""}, Case{"10", "\"10.00\""}}) {
        SCOPED_TRACE(c.minimum);
        test::CloseFixture fixture;
        seatClass(fixture);
        fixture.centre(40, c.minimum);
        const DaySession session = fixture.session(5, "Karate", "Ann Lee");
        ReportFolder reports(fixture);
        ScopedRecordingMessages messages;
        TfrmFinishCB dialog;
        FinishPage page;
        page.setFinishDialog(&dialog);
        page.setDesk(desk, session);
        ModalClicker close("BitBtn1");
        page.findChild<QPushButton *>("btnFinishCashbox")->click();

        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        const QString model = reports.text("001-classlist.txt");
        // The searches for the payment start at this heading, because the list above it also holds
        // amounts, among them the 6.00 of each booking. The quotes around an amount make it match
        // a whole cell.
        const qsizetype received = model.indexOf("HAS RECEIVED PAYMENT OF:");
        ASSERT_GE(received, 0) << model.toStdString();
        EXPECT_GT(model.indexOf(c.paid, received), received) << model.toStdString();
        EXPECT_LT(model.indexOf("\"6.00\"", received), 0) << "half the balance";
        EXPECT_TRUE(model.contains("\"12.00\""));
    }
}

TEST(FinishPage, WithoutASessionOrPaymentTheListHasNoPaymentBlock)
{
    test::CloseFixture fixture;
    seatClass(fixture);
    ReportFolder reports(fixture);
    ScopedRecordingMessages messages;
    TfrmFinishCB dialog;
    FinishPage page;
    page.setFinishDialog(&dialog);
    page.setDesk(desk, std::nullopt);
    ModalClicker close("BitBtn1");
    page.findChild<QPushButton *>("btnFinishCashbox")->click();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QString model = reports.text("001-classlist.txt");
    // This also proves that the model was read, without which the two checks for absent words
    // would pass on an empty text.
    EXPECT_TRUE(model.contains("* CLASS NAME UNAVAILABLE *"));
    EXPECT_FALSE(model.contains("PAYMENT"));
    EXPECT_FALSE(model.contains("SIGNATURE"));
    EXPECT_EQ(fixture.db.scalar("SELECT \"Transaction\" FROM accounts").toString(),
              "Fees taken from unspecified class");
    // Without a session no group is known, so both members get XX for the day.
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM register WHERE RegDetails_12 = 'XX'"), 2);
}

TEST(FinishPage, AFailedCloseShowsItsMessageAfterTheList)
{
    test::CloseFixture fixture;
    seatClass(fixture);
    ReportFolder reports(fixture);
    // Neither member has a register row yet, so the close has to insert one and the trigger makes
    // that fail. Dumps hold rows, not triggers, so it does not disturb the comparison.
    fixture.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON register "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = fixture.dump();
    ScopedRecordingMessages messages;
    TfrmFinishCB dialog;
    FinishPage page;
    page.setFinishDialog(&dialog);
    page.setDesk(desk, std::nullopt);
    ModalClicker close("BitBtn1");
    page.findChild<QPushButton *>("btnFinishCashbox")->click();

    EXPECT_EQ(messages.texts(),
              QStringList({"Unable to INSERT new record in Register table [CB:L3859]"}));
    // The class list stays on disk, as PDF and text, even though the close itself has been undone.
    EXPECT_EQ(reports.files().size(), 2);
    EXPECT_EQ(fixture.dump(), before);
}

TEST(MinimumPayment, AskedRefusedAtZeroAndMadeWithItsForm)
{
    test::CloseFixture fixture;
    fixture.centre(50, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    ReportFolder reports(fixture);
    // The first call uses No. The second uses Yes to go on and another Yes for the zero message,
    // which is asked as a question too. The last Yes is for the third call.
    ScopedRecordingMessages messages({Answer::No, Answer::Yes, Answer::Yes, Answer::Yes});

    EXPECT_EQ(makeMinimumPayment(nullptr, desk, session), MinimumPaymentResult::Cancelled);
    EXPECT_EQ(makeMinimumPayment(nullptr, desk, session), MinimumPaymentResult::Refused);
    EXPECT_EQ(messages.texts().last(), "Instructor minimum payment cannot be zero");
    EXPECT_TRUE(messages.entries().last().question) << "asked with Yes and No; either stops";
    // Neither the cancelled nor the refused call may leave an account record or a form behind.
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM accounts"), 0);
    EXPECT_TRUE(reports.files().isEmpty());

    // Raising the minimum above zero is the one change needed for the same call to go through.
    fixture.db.exec("UPDATE clubnames SET Minimumpayment = '10'");
    EXPECT_EQ(makeMinimumPayment(nullptr, desk, session), MinimumPaymentResult::Made);
    EXPECT_EQ(messages.texts().first(),
              "Generate a minimum payment\rform for this class and\rinstructor: Are you sure?");
    const QString model = reports.text("001-minpayment.txt");
    for (const char *shown : {"CLASS SCHEDULE LISTING FOR 12/03/2024", "( 18:00:00 ) Karate",
                              "\"Ann Lee\"", "MINIMUM PAYMENT", "\"10.00\""})
        EXPECT_TRUE(model.contains(shown)) << shown;
    EXPECT_EQ(fixture.db.scalar("SELECT MoneyValue FROM accounts").toDouble(), -10.0);
}

TEST(FeesOwingPage, PayRefusedOnTheOwedDayPaidOnAnotherAndDeleted)
{
    test::CloseFixture fixture;
    const QDate owedDay(2024, 3, 5);
    // Two fees on different days: the one of 5 March is shown first, the one of 20 February last.
    fixture.owed(1, owedDay, 7, 5.00, "AD");
    fixture.owed(1, QDate(2024, 2, 20), 7, 5.00, "AD");
    ScopedRecordingMessages messages({Answer::Yes});
    FeesOwingPage page;
    QSignalSpy back(&page, &FeesOwingPage::back);
    QSignalSpy paid(&page, &FeesOwingPage::feePaid);

    // The desk's day is the day the fee was owed, so paying is refused and feePaid is not emitted.
    page.showMember({owedDay, 0}, 1, "Ann", "Archer");
    page.findChild<QPushButton *>("btnOwiingPay")->click();
    EXPECT_EQ(messages.texts(), QStringList({owedTodayMessage()}));
    EXPECT_EQ(paid.count(), 0);

    page.showMember({QDate(2024, 3, 12), 0}, 1, "Ann", "Archer");
    // Moves to the fee of 20 February. Paying it removes it and leaves the one of 5 March, so the
    // page stays open and back is not emitted.
    page.findChild<QPushButton *>("btnOwingLast")->click();
    page.findChild<QPushButton *>("btnOwiingPay")->click();
    EXPECT_EQ(paid.count(), 1);
    EXPECT_EQ(back.count(), 0);
    EXPECT_EQ(fixture.db.scalar("SELECT CbDay FROM cbowing").toString(), "05");
    // The payment is entered in the register on the day the class was attended, the 20th, with the
    // fee's own code, not on the desk's day.
    EXPECT_EQ(fixture.db.scalar("SELECT RegDetails_20 FROM register").toString(), "AD");

    page.findChild<QPushButton *>("btnOwingDelete")->click();
    EXPECT_EQ(messages.texts().last(), "Are you sure you wish to remove the {fees owing} record?");
    // Deleting the last fee empties the list, and the page then goes back by itself.
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.first().first().toBool(), false);
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM cbowing"), 0);
    // The one record comes from the payment; deleting a fee adds none.
    EXPECT_EQ(count(fixture, "SELECT count(*) FROM accounts"), 1);
}

TEST(EndOfDayPage, PrintsCreditsBeforeDebitsOrSaysTheDayIsEmpty)
{
    test::CloseFixture fixture;
    seatClass(fixture);
    fixture.centre(50, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    // The pay has to be worked out while the bookings are still in the cashbook, since the close
    // takes them out. Half of 12.00 is 6.00.
    const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
    ASSERT_TRUE(closeSession(desk, session, *pay));
    ReportFolder reports(fixture);
    ScopedRecordingMessages messages;
    EndOfDayPage page;
    QSignalSpy back(&page, &EndOfDayPage::back);
    EXPECT_FALSE(page.findChild<QPushButton *>("btnReconcile")->isEnabled());

    // The following day has no accounts, so there is a message in place of a report. The page
    // still emits back, which makes two with the printed day.
    page.setDay(desk.day.addDays(1));
    page.findChild<QPushButton *>("btnPrintDaily")->click();
    EXPECT_EQ(messages.texts(),
              QStringList({"No accounts records found for 13/03/2024. [CB:L8104]"}));
    EXPECT_TRUE(reports.files().isEmpty());

    page.setDay(desk.day);
    page.findChild<QPushButton *>("btnPrintDaily")->click();
    EXPECT_EQ(back.count(), 2);
    const QString model = reports.text("001-dailyaccounts.txt");
    const QStringList order = {
        "DAILY ACCOUNTS FOR 12/03/2024", "Fees for: Karate", "\"12.00\"", "Balance:",
        "Fees paid to: Ann Lee",         "(6.00)",           "Balance:"};
    qsizetype at = 0;
    for (const QString &shown : order) {
        const qsizetype found = model.indexOf(shown, at);
        EXPECT_GE(found, at) << shown.toStdString() << "\n" << model.toStdString();
        // Searching on from one past the last match makes the order count, and makes the second
        // "Balance:" a different one from the first.
        at = found + 1;
    }
    // Debits are shown in brackets: once for the payment and once for the balance of the debits.
    EXPECT_EQ(model.count("\"(6.00)\""), 2);
}
