/*
 * Runs the cashbox program from the outside in: once as a separate process without printers, once
 * through its start steps, and then as a bare control panel window on a test database. The window
 * takes a folder, a printer list and a further text, so label printing is driven by constructor
 * arguments alone. FormShow opens the tables and has to succeed before the desk button is of use.
 * Messages are caught by a recorder that has to exist before the window is built, because the
 * constructor can already raise some.
 */
#include "cashbox/ui/BookingInPage.h"
#include "cashbox/ui/CashboxStart.h"
#include "cashbox/ui/TfrmControlPanel.h"
#include "frame/ui/ClosingQuestion.h"
#include "platform/core/Messages.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"
#include "support/TempInstallation.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// ASSERT_TRUE in a helper leaves just the helper, so the calling test would go on after a failed
// open. The file is flushed and closed when the QFile goes out of scope.
void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("label");
}

} // namespace

TEST(CashboxProgram, WithoutPrintersTheProgramSaysSoAndEnds)
{
    test::TempInstallation installation;
    const test::ProgramRun run = test::runWithoutPrinters(installation, QStringLiteral("tillmoor"));
    // The exit status and code mean something only once the process has ended, so this check stops
    // the test first.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(
        run.messages,
        QStringLiteral("Unable to continue because there are no printers installed [KVD:L0750]"));
}

TEST(CashboxProgram, WithAPrinterTheProgramStartsOnTheHomePage)
{
    test::TempInstallation installation;
    // The variable has to stay set while the program starts, so it lives as long as the test and
    // is restored afterwards.
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/progconf.db"),
                installation.filePath(QStringLiteral("progconf.db")));
    ScopedRecordingMessages messages;
    ProgramStart program(programs::cashbox(), [] { return std::make_unique<SqliteTableEngine>(); });
    ASSERT_TRUE(program.start(cashboxStartSteps()));
    // qobject_cast gives null for a main window of another class, which the next check turns into
    // a clean stop.
    auto *window = qobject_cast<TfrmControlPanel *>(program.mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane Cashbox"));
    EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsCashBox"));
    EXPECT_TRUE(window->pages()->isTabVisible(0));
    // Page 0 is the home page checked above, so the loop starts at 1 and expects the remaining
    // tabs to be hidden.
    for (int index = 1; index < window->pages()->count(); ++index)
        EXPECT_FALSE(window->pages()->isTabVisible(index));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_FALSE(window->dymoAvailable());
}

TEST(CashboxProgram, DymoPrintingNeedsACapitalDymoPrinterAndBothLabelFiles)
{
    test::TestDatabase db;
    struct Case
    {
        QStringList printers;
        QStringList files;
        bool available;
        QStringList messages;
    };
    // The second case has both files but a lower-case printer name: label printing is off and no
    // message appears. The third and fourth have the right printer, so each absent file is
    // reported, PREPAID before STOCK.
    const QList<Case> cases = {
        {{QStringLiteral("Office"), QStringLiteral("DYMO LW")},
         {QStringLiteral("prepaid.lwl"), QStringLiteral("stockid.lwl")},
         true,
         {}},
        {{QStringLiteral("dymo lw")},
         {QStringLiteral("prepaid.lwl"), QStringLiteral("stockid.lwl")},
         false,
         {}},
        {{QStringLiteral("DYMO LW")},
         {QStringLiteral("prepaid.lwl")},
         false,
         {QStringLiteral("Unable to locate STOCK label file. [CB:L00928]")}},
        {{QStringLiteral("Office"), QStringLiteral("DYMO LW")},
         {},
         false,
         {QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]"),
          QStringLiteral("Unable to locate STOCK label file. [CB:L00928]")}},
    };
    for (const Case &c : cases) {
        // A fresh folder for each case keeps the label files of one case from being found by the
        // next.
        test::TempInstallation folder;
        for (const QString &file : c.files)
            writeFile(folder.filePath(file));
        ScopedRecordingMessages messages;
        TfrmControlPanel window(folder.path(), c.printers, QString());
        EXPECT_EQ(window.dymoAvailable(), c.available) << c.printers.join(u';').toStdString();
        EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("btnPrePurchase"))->isEnabled(),
                  c.available);
        // The window is not shown here, so isVisible would be false in any case; isVisibleTo asks
        // whether the label would appear with its window.
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lbldymo"))->isVisibleTo(&window),
                  c.available);
        EXPECT_EQ(messages.texts(), c.messages);
    }
}

TEST(CashboxProgram, ATableThatCannotBeOpenedIsNamedByItsPosition)
{
    // Leaves out sched alone, so exactly one table fails to open; the message gives its position,
    // 17, and not its name.
    QStringList tables;
    for (const TableDefinition &table : tableDefinitions()) {
        if (table.sqlName() != u"sched")
            tables << table.fileName;
    }
    test::TestDatabase db(tables);
    ScopedRecordingMessages messages;
    // A printer list without DYMO raises no label file messages, so the recorder holds just the
    // table message.
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    EXPECT_FALSE(window.FormShow());
    EXPECT_EQ(messages.texts(),
              QStringList({QStringLiteral(
                  "There was a problem opening one or more tables: (table 17) [CB:L1179]")}));
}

TEST(CashboxProgram, TheDeskNeedsMembers)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    // The tables open although they hold no members; it is the desk button that refuses, and the
    // home page stays current.
    ASSERT_TRUE(window.FormShow());
    window.findChild<QPushButton *>(QStringLiteral("btnCashBook"))->click();
    EXPECT_EQ(messages.texts(),
              QStringList({QStringLiteral(
                  "Unable to continue because there are no personal details [CB:L3084]")}));
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), QStringLiteral("tsCashBox"));
}

TEST(CashboxProgram, ClosingAsksFirst)
{
    test::TestDatabase db;
    // Answers are used up in order: No for the Exit1 action, which leaves the window open, and Yes
    // for the close() after it.
    ScopedRecordingMessages messages({Answer::No, Answer::Yes});
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    installClosingQuestion(&window, programs::cashbox());
    // The window has to be shown first, or the visibility check after the No would prove nothing.
    window.show();
    window.findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("Close TL Cashbox?"),
                                             QStringLiteral("Close TL Cashbox?")}));
}
