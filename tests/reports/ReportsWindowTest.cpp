/*
 * Works the reports window through its widgets, found by object name, and starts the reports
 * program with and without a printer. The window tests write their rows, create the window and
 * call FormShow before they look at the pickers; rows written later need the page to be opened
 * again. A message recorder answers questions and keeps the texts for comparison. One program test
 * runs the executable as a process of its own, the other runs the start steps inside the test.
 */
#include "ReportsFixture.h"
#include "frame/ui/ClosingQuestion.h"
#include "platform/core/Messages.h"
#include "reports/ui/ReportsStart.h"
#include "reports/ui/TfrmReports.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/ScopedEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;

namespace {

// Uses EXPECT because ASSERT needs a function that returns void. The name in the output tells
// which box was not found.
QComboBox *combo(const QWidget &window, const char *name)
{
    auto *box = window.findChild<QComboBox *>(QLatin1String(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. QPushButton::click does
// nothing on a disabled button, so a click that has no effect is not reported here.
void click(const QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

} // namespace

TEST(ReportsWindow, AnEmptyDataFolderLeavesThePickersEmptyAndDisabled)
{
    test::ReportsFixture fixture;
    ScopedRecordingMessages messages;
    TfrmReports window({});
    ASSERT_TRUE(window.FormShow());
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), "tsHomePage");
    // Each picker with the text it shows when its table has no rows.
    const QList<std::pair<const char *, QString>> pickers = {
        {"cbStandardMemberClub", "GROUPS N/A"},
        {"cbStandardRegisterClub", "GROUPS N/A"},
        {"cbStandardStockSupplier", "SUPPLIERS N/A"},
        {"qsStockItem", "STOCK N/A"}};
    for (const auto &[name, text] : pickers) {
        QComboBox *box = combo(window, name);
        EXPECT_EQ(box->currentText(), text) << name;
        EXPECT_FALSE(box->isEnabled()) << name;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(ReportsWindow, OneGroupLocksBothPickersAndOneSupplierNeedsNoChoice)
{
    test::ReportsFixture fixture;
    fixture.group(3, "Judo");
    fixture.supplier(2, "Acme");
    // The purchase order needs the centre's row with key 1. Without it the order would come out
    // empty and no file would be written.
    fixture.centre(1, false);
    // One in stock against a level of 5, so there is something to order from supplier 2.
    fixture.stock(10, 1, "Short belt", 3, 2, 1, 5, 12);
    QTemporaryDir reports;
    // Set before the window is created, and put back when the test ends. The finished report goes
    // to this folder as a PDF file.
    const ScopedEnvironment folder("TOLVANE_REPORT_DIR", reports.path().toLocal8Bit());
    ScopedRecordingMessages messages;
    TfrmReports window({});
    ASSERT_TRUE(window.FormShow());
    for (const char *name : {"cbStandardMemberClub", "cbStandardRegisterClub"}) {
        EXPECT_EQ(combo(window, name)->currentText(), "Judo") << name;
        // The item data is the group's key, which the reports need, and not its place in the list.
        EXPECT_EQ(combo(window, name)->currentData().toInt(), 3) << name;
        EXPECT_FALSE(combo(window, name)->isEnabled()) << name;
    }
    // The buttons follow the path to the report: the standard reports first, then the stock
    // reports, then the re-order selection.
    click(window, "btnStandardReports");
    click(window, "btnStock");
    click(window, "btnReorder");
    // The only supplier is already selected, so OK can follow without a choice being made.
    EXPECT_EQ(combo(window, "cbStandardStockSupplier")->currentText(), "Acme");
    click(window, "btnOK");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(reports.filePath("001-purchaseorder.pdf")));
}

TEST(ReportsWindow, ASelectionChecksItsChoicesInOrderAndStaysOpen)
{
    test::ReportsFixture fixture;
    fixture.group(3, "Judo");
    fixture.group(4, "Karate");
    ScopedRecordingMessages messages;
    TfrmReports window({});
    ASSERT_TRUE(window.FormShow());
    click(window, "btnStandardReports");
    click(window, "btnLicenceExpiry");
    auto *members = window.findChild<QPushButton *>("btnMembers");
    auto *close = window.findChild<QPushButton *>("btnStandardClose");
    // While a selection is open the other report buttons and Close are locked. Cancel at the end
    // releases them.
    EXPECT_FALSE(members->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    // Index 0 means no month. The group has not been chosen either, so the first OK shows that the
    // group is checked before the month.
    combo(window, "cbMemberMonth")->setCurrentIndex(0);
    click(window, "btnOK");
    // With the group chosen and the month still missing, the second OK gets the month message.
    combo(window, "cbStandardMemberClub")->setCurrentIndex(1);
    click(window, "btnOK");
    // Index 12 is December. Both choices are valid now, so the report runs and finds no members.
    combo(window, "cbMemberMonth")->setCurrentIndex(12);
    click(window, "btnOK");
    // Three messages from three clicks on OK also show that a refusal does not close the
    // selection.
    EXPECT_EQ(messages.texts(),
              QStringList({"Unable to continue because GROUP has not been selected. [L0800]",
                           "Invalid month or year. Unable to continue. [L0804]",
                           "No members records to view. [L0764]"}));
    click(window, "btnCancel");
    EXPECT_TRUE(members->isEnabled());
    EXPECT_TRUE(close->isEnabled());
}

TEST(ReportsWindow, TheStockPickerIsFilledAgainWhenThePageOpensKeyedByItem)
{
    test::ReportsFixture fixture;
    fixture.stock(42, 1, "Red belt", 4.5);
    ScopedRecordingMessages messages;
    TfrmReports window({});
    ASSERT_TRUE(window.FormShow());
    // Written after FormShow, so it can only appear if opening the page fills the picker again.
    fixture.stock(77, 2, "Blue belt", 4.5);
    click(window, "btnStandardReports");
    QComboBox *items = combo(window, "qsStockItem");
    // The entry for all items and the two stock rows. An ASSERT, because the entries are read by
    // index below.
    ASSERT_EQ(items->count(), 3);
    EXPECT_EQ(items->itemText(0), "ALL STOCK ITEMS");
    EXPECT_EQ(items->itemText(2), "Blue belt");
    // The data is the item's key 77, not its stock number 2 or its index.
    EXPECT_EQ(items->itemData(2).toInt(), 77);
    EXPECT_TRUE(items->isEnabled());
}

TEST(ReportsWindow, ClosingAsksFirst)
{
    test::ReportsFixture fixture;
    // The answers are used in order: No for the menu's exit, which leaves the window open, then
    // Yes for the call to close.
    ScopedRecordingMessages messages({Answer::No, Answer::Yes});
    TfrmReports window({});
    installClosingQuestion(&window, programs::reports());
    window.show();
    window.findChild<QAction *>("Exit1")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(messages.texts(), QStringList({"Close TL Reports?", "Close TL Reports?"}));
    // The question is offered with Yes as its default button.
    EXPECT_EQ(messages.entries().first().defaultButton, Answer::Yes);
}

TEST(ReportsProgram, WithoutPrintersTheProgramSaysSoAndEnds)
{
    test::TempInstallation installation;
    QProcess program;
    // Starts from the test's own environment, so that settings the program may need to load are
    // still there, and then adds to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TOLVANE_PRINTERS", QString());
    // The recorder used elsewhere cannot see into another process, so the program's messages are
    // read from this file.
    environment.insert("TOLVANE_MESSAGE_LOG", installation.filePath("m.log"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(installation.path());
    program.start(QCoreApplication::applicationDirPath() + "/sumwright", {});
    ASSERT_TRUE(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 4);
    QFile log(installation.filePath("m.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).trimmed(),
              "Unable to continue because there are no printers installed [KVD:L0750]");
}

TEST(ReportsProgram, WithAPrinterTheProgramStartsOnTheHomePage)
{
    test::TempInstallation installation;
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    // The configuration is copied from beside the test program into the temporary installation
    // before the program starts.
    QFile::copy(QCoreApplication::applicationDirPath() + "/progconf.db",
                installation.filePath("progconf.db"));
    ScopedRecordingMessages messages;
    ProgramStart program(programs::reports(), [] { return std::make_unique<SqliteTableEngine>(); });
    ASSERT_TRUE(program.start(reportsStartSteps())) << messages.texts().join('|').toStdString();
    // The cast gives null if the main window is of another class, which the next line catches.
    auto *window = qobject_cast<TfrmReports *>(program.mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Tolvane Reports");
    EXPECT_EQ(window->pages()->currentWidget()->objectName(), "tsHomePage");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}
