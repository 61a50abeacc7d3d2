/*
 * Checks the about box in two parts: the settings made for a program, and the version text read
 * from progconf.db in a folder. A helper makes that file with the version file tool, so the tool
 * and the reader are checked against each other. A good file gives its text, an unreadable one
 * gives "unknown" without a message, and a missing one gives an error message and leaves the text
 * the box was designed with. The time of reading, at creation or at every showing, decides how
 * often this happens.
 */
#include "frame/ui/AboutBox.h"

#include "platform/core/Messages.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const QString missingMessage =
    QStringLiteral("Configuration file cannot be found in current directory!");

// Makes progconf.db in the folder with the version file tool.
bool makeVersionFile(const QString &folder, const QStringList &texts)
{
    QProcess tool;
    tool.start(QStringLiteral(PROGCONF_TOOL),
               QStringList{QDir(folder).filePath(QStringLiteral("progconf.db"))} + texts);
    // True only if the tool ended by itself within 30 seconds and returned 0; a crash also counts
    // as finished, hence the test of the exit status.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

QString shownVersion(const TfrmAboutBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("Version"))->text();
}

AboutBoxSettings settingsFor(const QString &folder, VersionRead read)
{
    // Cashbox settings with the time of reading replaced, so both times can be tried without
    // changing the program.
    AboutBoxSettings settings = aboutBoxSettings(AboutProgram::Cashbox, folder, {});
    settings.versionRead = read;
    return settings;
}

} // namespace

TEST(AboutBox, EachProgramHasItsCaptionNameColourAndReadingTime)
{
    const struct
    {
        AboutProgram program;
        const char *caption;
        const char *name;
        QColor colour;
        VersionRead read;
    } cases[] = {
        {AboutProgram::MemberOffice, "About Tolvane CENTRAL", "CENTRAL", QColor(255, 0, 0),
         VersionRead::AtEveryShowing},
        {AboutProgram::Cashbox, "About Cashbox", "CASHBOX", QColor(0, 255, 0),
         VersionRead::AtCreation},
        {AboutProgram::Scheduler, "About Tolvane Scheduler", "SCHEDULER", QColor(0, 255, 255),
         VersionRead::AtEveryShowing},
        {AboutProgram::Reports, "About Tolvane Reports", "REPORTS", QColor(0, 0, 255),
         VersionRead::AtCreation},
        {AboutProgram::Utilities, "About TL Utilities", "UTILITIES", QColor(255, 0, 255),
         VersionRead::AtCreation},
        {AboutProgram::TableDesktop, "About RE Vuzozizu Vodoruv", "DB DESKTOP", QColor(0, 255, 255),
         VersionRead::AtCreation},
    };
    test::TempInstallation installation;
    // The file is made before the boxes, because those that read at creation would otherwise
    // report it missing.
    ASSERT_TRUE(makeVersionFile(installation.path(), {"TOLVAN", "v3.0.1.36", "beta"}));
    for (const auto &c : cases) {
        const AboutBoxSettings settings =
            aboutBoxSettings(c.program, installation.path(), QStringLiteral("www.example.org"));
        EXPECT_EQ(settings.versionRead, c.read) << c.name;
        TfrmAboutBox box(settings);
        EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.caption));
        const auto *name = box.findChild<QLabel *>(QStringLiteral("ProgramName"));
        EXPECT_EQ(name->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(name->palette().color(QPalette::WindowText), c.colour) << c.name;
        EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("www.example.org"));
    }
}

TEST(AboutBox, ShowsTheVersionOfTheFileTheToolMade)
{
    test::TempInstallation installation;
    // The spaces around the texts are dropped and the two are joined by one space, while the space
    // inside "rc 2" stays. TOLVAN is not shown.
    ASSERT_TRUE(makeVersionFile(installation.path(), {"TOLVAN", " v4.1.0.2 ", "rc 2  "}));
    TfrmAboutBox box(settingsFor(installation.path(), VersionRead::AtCreation));
    EXPECT_EQ(shownVersion(box), QStringLiteral("v4.1.0.2 rc 2"));

    // The file the build ships beside the programs.
    ASSERT_TRUE(QFile::remove(installation.filePath(QStringLiteral("progconf.db"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BUILT_PROGCONF),
                            installation.filePath(QStringLiteral("progconf.db"))));
    TfrmAboutBox shipped(settingsFor(installation.path(), VersionRead::AtCreation));
    EXPECT_EQ(shownVersion(shipped), QStringLiteral("v3.0.1.36 beta"));
}

TEST(AboutBox, AFileThatCannotBeReadShowsUnknownWithoutAMessage)
{
    test::TempInstallation installation;
    const QString path = installation.filePath(QStringLiteral("progconf.db"));
    ASSERT_TRUE(makeVersionFile(installation.path(), {"TOLVAN", "v3.0.1.36", "beta"}));
    // Cut to 43 bytes, the file is still there but incomplete.
    ASSERT_TRUE(QFile::resize(path, 43));
    ScopedRecordingMessages messages;
    {
        TfrmAboutBox box(settingsFor(installation.path(), VersionRead::AtCreation));
        EXPECT_EQ(shownVersion(box), QStringLiteral("unknown"));
    }
    ASSERT_TRUE(QFile::remove(path));
    // A folder of that name is the second unreadable case: the name exists, but it cannot be
    // opened as a file.
    ASSERT_TRUE(QDir(installation.path()).mkdir(QStringLiteral("progconf.db")));
    {
        TfrmAboutBox box(settingsFor(installation.path(), VersionRead::AtCreation));
        EXPECT_EQ(shownVersion(box), QStringLiteral("unknown"));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(AboutBox, AMissingFileIsReportedOncePerReadingAndKeepsTheDesignText)
{
    test::TempInstallation installation;
    {
        // Each part has a recorder of its own, so the counts start from zero.
        ScopedRecordingMessages messages;
        TfrmAboutBox box(settingsFor(installation.path(), VersionRead::AtCreation));
        EXPECT_EQ(messages.texts(), QStringList{missingMessage});
        EXPECT_EQ(messages.entries().first().kind, MessageKind::Error);
        auto *close = box.findChild<QPushButton *>(QStringLiteral("AboutOKButton"));
        EXPECT_EQ(close->toolTip(), QStringLiteral("close about window"));
        // Two showings add nothing to the one message: the reading was done in the constructor.
        for (int showing = 0; showing < 2; ++showing) {
            box.show();
            close->click();
            EXPECT_FALSE(box.isVisible());
        }
        EXPECT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(shownVersion(box), QStringLiteral("v3.0.1.36 beta"));
    }
    {
        ScopedRecordingMessages messages;
        TfrmAboutBox box(settingsFor(installation.path(), VersionRead::AtEveryShowing));
        EXPECT_TRUE(messages.texts().isEmpty());
        box.show();
        // The box is hidden between the calls, since show on a visible widget does not count as a
        // new showing.
        box.AboutOKButtonClick();
        box.show();
        EXPECT_EQ(messages.texts(), QStringList({missingMessage, missingMessage}));
        EXPECT_EQ(shownVersion(box), QStringLiteral("v3.0.1.36 beta"));

        // A file put there while the program runs is found at the next showing.
        box.AboutOKButtonClick();
        ASSERT_TRUE(makeVersionFile(installation.path(), {"TOLVAN", "v3.0.2", "final"}));
        box.show();
        EXPECT_EQ(shownVersion(box), QStringLiteral("v3.0.2 final"));
        // Finding the file adds no message, so the two from the earlier showings remain.
        EXPECT_EQ(messages.texts().size(), 2);
    }
}
