/*
 * Drives the backup and restore window the way a user or an automated start would, then compares
 * its texts, recorded messages, visibility, exit code and archive with the expected outcome. The
 * settings, password, message recorder and paths come from JobFixture; makeWindow passes the first
 * two to a fresh TfrmMain with a factory for a fake medium, so the tests set m_settings before
 * they build a window. Jobs need a running event loop for the start timer and for a Cancel pressed
 * midway, which is why the tests wait or queue clicks.
 */
#include "JobFixture.h"

#include "backup/ui/TfrmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tolvane::backup::test {

namespace {

class Window : public JobFixture
{
protected:
    // Windows of one test share this location, which is also the path where the tests look for the
    // finished or untouched archive.
    Window() { m_settings.BackupLocation = archive(); }

    // The factory ignores the path it is handed, so whatever location is set leads to a new
    // FakeMedium built with Medium::unlimited.
    std::unique_ptr<TfrmMain> makeWindow(bool restore = false)
    {
        CommandLine line;
        line.restore = restore;
        line.password = m_password;
        return std::make_unique<TfrmMain>(m_settings, line, [](const QString &) {
            return std::make_unique<FakeMedium>(false, Medium::unlimited);
        });
    }

    // Lets the event loop run until the window has closed (or a generous limit passed).
    static void waitUntilClosed(QWidget &window)
    {
        // Each turn runs events for 10 ms, so the wait ends after about 10 seconds. Running out of
        // turns reports nothing; the caller has to check the visibility itself.
        for (int i = 0; i < 1000 && window.isVisible(); ++i)
            QTest::qWait(10);
    }

    template <typename T> static T *child(QWidget &window, const char *name)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a missing child is
        // recorded as a failure under its name and the null goes back to the caller.
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(Window, ShowsTheTextsOfItsMode)
{
    // The mode word follows some texts and precedes others: a restore window shows
    // "MainInstrRestore" but "RestorePrompt".
    for (const bool restore : {false, true}) {
        const auto window = makeWindow(restore);
        const QString mode = restore ? QStringLiteral("Restore") : QStringLiteral("Backup");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane ") + mode);
        EXPECT_EQ(child<QLabel>(*window, "lblMainInstr")->text(), QStringLiteral("MainInstr") + mode);
        EXPECT_EQ(child<QLabel>(*window, "lblPrompt")->text(), mode + QStringLiteral("Prompt"));
        EXPECT_EQ(child<QLineEdit>(*window, "editBackupLocation")->text(), archive());
        EXPECT_EQ(child<QPushButton>(*window, "btnOK")->text(), QStringLiteral("ButtonOK") + mode);
        EXPECT_EQ(child<QPushButton>(*window, "btnCancel")->text(), QStringLiteral("ButtonCancel"));
        EXPECT_TRUE(child<QPushButton>(*window, "btnOK")->icon().isNull());
        // The window has not been shown, so isVisible would be false for any child. isVisibleTo
        // asks whether the gauge would appear once the window does.
        EXPECT_FALSE(child<QProgressBar>(*window, "Gauge")->isVisibleTo(window.get()));
        EXPECT_EQ(window->height(), 140);
    }
}

TEST_F(Window, AnAutomatedRunStartsByItselfOnce)
{
    fillData();
    m_settings.Automate = true;
    const auto window = makeWindow();
    window->show();
    QTimer *timer = child<QTimer>(*window, "Timer1");
    // The timer can be examined here because it cannot fire until waitUntilClosed lets events run.
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 600);
    waitUntilClosed(*window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(archive()));
    // No completion message in an automated run, and showing the window again starts nothing.
    EXPECT_TRUE(m_messages.texts().isEmpty());
    window->show();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(Window, EveryThirdDoubleClickShowsTheVersion)
{
    for (const bool automated : {false, true}) {
        m_messages.clear();
        m_settings.Automate = automated;
        const auto window = makeWindow();
        QLabel *label = child<QLabel>(*window, "lblPrompt");
        // The double clicks land in turn on the window and on the label. One count over both
        // reaches three at i = 2 and again at i = 5, which gives the two messages of the manual
        // pass; the automated pass must stay silent.
        for (int i = 0; i < 6; ++i)
            QTest::mouseDClick(i % 2 ? static_cast<QWidget *>(label) : window.get(), Qt::LeftButton);
        EXPECT_EQ(m_messages.texts(),
                  automated ? QStringList()
                            : QStringList({QStringLiteral("MainDblClck1.1"),
                                           QStringLiteral("MainDblClck1.1")}));
    }
}

TEST_F(Window, HowAJobEnds)
{
    // The five flags set up the run; messages, closed and exitCode are what it must leave behind.
    struct Case
    {
        const char *name;
        bool automate;
        bool popups;
        bool restore;
        bool withFiles;
        bool previousArchive;
        QStringList messages;
        bool closed;
        int exitCode;
    };
    // A failure started by hand leaves the window open with exit code 0, while an automated one
    // gives 1. With pop-ups on, "NoFilesToBackup" is shown and the window closes; with them off it
    // stays open and silent. The overwrite refusal is silent and stays open even with pop-ups on.
    const Case cases[] = {
        {"backup done", false, true, false, true, false, {QStringLiteral("BackupComplete")}, true, 0},
        {"nothing to back up", false, true, false, false, false, {QStringLiteral("NoFilesToBackup")}, false, 0},
        {"automated failure with pop-ups", true, true, false, false, false,
         {QStringLiteral("NoFilesToBackup")}, true, 1},
        {"automated failure without pop-ups", true, false, false, false, false, {}, false, 1},
        {"automated run refused by the overwrite check", true, true, false, true, true, {}, false, 1},
        {"restore without an archive", false, true, true, true, false, {QStringLiteral("BackupNotFound")}, false, 0},
        {"automated restore without an archive", true, true, true, true, false,
         {QStringLiteral("BackupNotFound")}, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one data directory and one archive path. Without this, the archive made by
        // "backup done" would still be there for "restore without an archive".
        QDir(data()).removeRecursively();
        QFile::remove(archive());
        if (c.withFiles)
            fillData();
        if (c.previousArchive)
            writeFile(archive(), "the previous archive");
        m_messages.clear();
        m_settings.Automate = c.automate;
        m_settings.PopupErrorsWhileAutomated = c.popups;
        const auto window = makeWindow(c.restore);
        window->show();
        // A manual case starts with the click. An automated one was armed by show(), and setting
        // the interval to 0 restarts the timer so that it fires on the next pass of the event
        // loop.
        if (!c.automate)
            child<QPushButton>(*window, "btnOK")->click();
        else
            child<QTimer>(*window, "Timer1")->setInterval(0);
        // A single-shot timer turns inactive as it fires, so the loop ends after the wait in which
        // the automated run began, or after about 2 seconds (200 times 10 ms).
        for (int i = 0; i < 200 && child<QTimer>(*window, "Timer1")->isActive(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(m_messages.texts(), c.messages);
        EXPECT_EQ(!window->isVisible(), c.closed);
        EXPECT_EQ(window->exitCode(), c.exitCode);
        // A window left open must be ready for another try, at the same height as a new one.
        if (!c.closed) {
            EXPECT_TRUE(child<QPushButton>(*window, "btnOK")->isEnabled());
            EXPECT_EQ(window->height(), 140);
        }
        const QString caption = QStringLiteral("Tolvane ") +
                                (c.restore ? QStringLiteral("Restore") : QStringLiteral("Backup"));
        for (const RecordingMessages::Entry &entry : m_messages.entries())
            EXPECT_EQ(entry.caption, caption);
        // The refused run must leave the old archive unchanged, byte for byte.
        if (c.previousArchive) {
            QFile file(archive());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "the previous archive");
        }
    }
}

TEST_F(Window, CancelStopsARunningJobAndClosesAnIdleWindow)
{
    fillData();
    writeFile(archive(), "the previous archive");
    // With the check off, the existing archive does not hold up the start, so its unchanged
    // contents at the end show that cancelling kept it.
    m_settings.FileOverwriteCheck = false;
    auto window = makeWindow();
    window->show();
    QPushButton *cancel = child<QPushButton>(*window, "btnCancel");
    // Pressed while the job lets the window answer between its steps.
    QTimer::singleShot(0, cancel, &QPushButton::click);
    // The Cancel click was queued beforehand and is delivered while this call is running, so the
    // outcome can be checked as soon as it returns.
    child<QPushButton>(*window, "btnOK")->click();
    EXPECT_EQ(m_messages.texts(), QStringList({QStringLiteral("Abort")}));
    EXPECT_FALSE(window->isVisible());
    QFile file(archive());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the previous archive");

    // The assignment destroys the cancelled window together with the button that cancel points to,
    // so the button is looked up afresh below.
    window = makeWindow();
    window->show();
    child<QPushButton>(*window, "btnCancel")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->exitCode(), 0);
}

} // namespace

} // namespace tolvane::backup::test
