/*
 * Starts the desktop program twice and checks how it ends. The first run has no printers and must
 * finish on its own with a message and an exit code. The second passes the start steps, then tries
 * to close the main window through the menu item and the close box, with the answer queued before
 * each attempt.
 */
#include "desktop/ui/DesktopStart.h"
#include "desktop/ui/TfrmControlPanel.h"
#include "frame/ui/ProgramStart.h"
#include "platform/core/Messages.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"
#include "support/TempInstallation.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::desktop;

TEST(DesktopProgram, WithoutPrintersTheProgramSaysSoAndEnds)
{
    test::TempInstallation installation;
    const test::ProgramRun run = test::runWithoutPrinters(installation, QStringLiteral("gridlow"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, exitStatus(ExitCode::NoPrinter));
    EXPECT_EQ(
        run.messages,
        QStringLiteral("Unable to continue because there are no printers installed [DBD:L331]"));
}

TEST(DesktopProgram, ExitAndTheCloseBoxAskTheClosingQuestionOnce)
{
    test::TempInstallation installation;
    // The variable must be set before the start steps run; with a printer named, the start goes on
    // to the main window.
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    ScopedRecordingMessages messages;
    ProgramStart program(programs::tableDesktop(),
                         [] { return std::make_unique<SqliteTableEngine>(); });
    ASSERT_TRUE(program.start(desktopStartSteps()));
    auto *window = qobject_cast<TfrmControlPanel *>(program.mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane DB Desktop"));
    EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsWarning"));
    window->show();

    const auto exitItem = window->findChild<QAction *>(QStringLiteral("Exit1"));
    const QList<std::pair<const char *, std::function<void()>>> ways = {
        {"E&xit", [exitItem] { exitItem->trigger(); }},
        {"close box", [window] { window->close(); }},
    };
    for (const auto &[name, closeWindow] : ways) {
        SCOPED_TRACE(name);
        // Clearing inside the loop counts the questions of each way separately, so a question
        // asked twice shows up as a size of 2.
        messages.clear();
        messages.addAnswers({Answer::No});
        closeWindow();
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_TRUE(messages.entries().first().question);
        EXPECT_EQ(messages.entries().first().text, QStringLiteral("Close RU ZIDazozar?"));
        EXPECT_TRUE(window->isVisible());
    }
    // Yes comes last, since it hides the window that both refused attempts need open.
    messages.clear();
    messages.addAnswers({Answer::Yes});
    exitItem->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Close RU ZIDazozar?")});
    EXPECT_FALSE(window->isVisible());
}
