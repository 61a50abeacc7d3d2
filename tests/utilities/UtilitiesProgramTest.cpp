/*
 * Checks start-up at two levels: the utilities program run as a whole, with and without a printer,
 * and its main window built directly with chosen printers and label files. Each test sets up its
 * own temporary folder, so files from one case cannot affect another. Results are read from the
 * exit state, the recorded messages and the window's tabs.
 */
#include "frame/ui/ProgramStart.h"
#include "platform/core/Messages.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"
#include "support/TempInstallation.h"
#include "utilities/ui/TfrmControlPanel.h"
#include "utilities/ui/UtilitiesStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

// The content is arbitrary, as the Dymo cases vary only which files exist. A failed ASSERT here
// returns from this helper alone, so the calling test carries on.
void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("label");
}

} // namespace

TEST(UtilitiesProgram, WithoutPrintersTheProgramSaysSoAndEnds)
{
    test::TempInstallation installation;
    const test::ProgramRun run = test::runWithoutPrinters(installation, QStringLiteral("fettlor"));
    ASSERT_TRUE(run.finished);
    // A crash could also give a non-zero code, so the normal exit shows that the program ended by
    // itself.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(
        run.messages,
        QStringLiteral("Unable to continue because there are no printers installed [UTIL:L430]"));
}

TEST(UtilitiesProgram, WithAPrinterTheProgramStartsOnTheMainMenu)
{
    test::TempInstallation installation;
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    // The database has to be in the installation folder before start() runs.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/progconf.db"),
                installation.filePath(QStringLiteral("progconf.db")));
    ScopedRecordingMessages messages;
    ProgramStart program(programs::utilities(),
                         [] { return std::make_unique<SqliteTableEngine>(); });
    ASSERT_TRUE(program.start(utilitiesStartSteps()));
    auto *window = qobject_cast<TfrmControlPanel *>(program.mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane Utilities"));
    EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsUtilMain"));
    // Counting starts at 1 because the tab at index 0 is not expected to be hidden.
    for (int index = 1; index < window->pages()->count(); ++index)
        EXPECT_FALSE(window->pages()->isTabVisible(index));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST(UtilitiesProgram, DymoChecksUseTheUtilitiesTagsAndTheProgramCarriesOn)
{
    struct Case
    {
        QStringList printers;
        QStringList files;
        bool available;
        QStringList messages;
    };
    // Matching is case-sensitive: "Dymo LW" gives false even with both files present, and without
    // a message. With "DYMO LW", each missing file is reported, PREPAID before STOCK, and one
    // missing file is enough for false.
    const QList<Case> cases = {
        {{QStringLiteral("Office"), QStringLiteral("DYMO LW")},
         {QStringLiteral("prepaid.lwl"), QStringLiteral("stockid.lwl")},
         true,
         {}},
        {{QStringLiteral("Dymo LW")},
         {QStringLiteral("prepaid.lwl"), QStringLiteral("stockid.lwl")},
         false,
         {}},
        {{QStringLiteral("DYMO LW")},
         {QStringLiteral("stockid.lwl")},
         false,
         {QStringLiteral("Unable to locate PREPAID label file. [UTIL:L444]")}},
        {{QStringLiteral("DYMO LW")},
         {},
         false,
         {QStringLiteral("Unable to locate PREPAID label file. [UTIL:L444]"),
          QStringLiteral("Unable to locate STOCK label file. [UTIL:L450]")}},
    };
    for (const Case &c : cases) {
        test::TempInstallation folder;
        for (const QString &file : c.files)
            writeFile(folder.filePath(file));
        // Created anew for each case and before the window, so it holds only what this window
        // reports, including during construction.
        ScopedRecordingMessages messages;
        TfrmControlPanel window(folder.path(), c.printers, QString());
        EXPECT_EQ(window.dymoAvailable(), c.available) << c.printers.join(u';').toStdString();
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(window.pages()->currentWidget()->objectName(), QStringLiteral("tsUtilMain"));
    }
}
