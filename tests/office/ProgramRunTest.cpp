/*
 * Runs the built program as a separate process and judges it from outside, by its exit state, the
 * files it makes and the messages it logs. Each test calls start with a printer list, then waits
 * for the effect it expects with a limit of 30 seconds.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The member office started as a user starts it, headless, in an empty installation folder.
class ProgramRun : public ::testing::Test
{
protected:
    // The system's environment is copied first so the program still finds what it needs to run,
    // then three settings are replaced. Environment and working folder have to be set before the
    // program starts, as they do not reach a running process.
    void start(const QString &printers)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TOLVANE_MESSAGE_LOG"), folder.filePath("m.log"));
        environment.insert(QStringLiteral("TOLVANE_PRINTERS"), printers);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(ROSTERVA), {});
        ASSERT_TRUE(program.waitForStarted());
    }
    // A log that does not exist yet reads as empty, so "no message" and "no file" look the same to
    // a test.
    QString log() const
    {
        QFile file(folder.filePath("m.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Two tests end with the program still running. It is stopped and waited for here, before the
    // temporary folder it works in is removed.
    ~ProgramRun() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Declared before the process, so it is destroyed after it.
    QTemporaryDir folder;
    QProcess program;
};

} // namespace

TEST_F(ProgramRun, WithoutPrintersTheProgramSaysSoAndEnds)
{
    start(QString());
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    // Nothing else is said: no main window came to ask its closing question or show a page.
    EXPECT_EQ(log(), QStringLiteral("Unable to continue because there are no printers installed "
                                    "[KVD:L0750]\n"));
}

TEST_F(ProgramRun, WithAPrinterTheProgramMakesItsDatabaseAndKeepsRunning)
{
    start(QStringLiteral("PDF"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(folder.filePath("data/tolvane.db")); }, 30000));
    // Still running well after its start, with nothing to say.
    EXPECT_FALSE(program.waitForFinished(1500));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(log(), QString());
}

TEST_F(ProgramRun, ADymoPrinterWithoutLabelFilesIsReportedAtTheStart)
{
    start(QStringLiteral("DYMO LabelWriter"));
    // Counts line ends and not just text, so the log is compared only when both messages are
    // complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().count(QLatin1Char('\n')) >= 2; }, 30000));
    EXPECT_EQ(log(), QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]\n"
                                    "Unable to locate STOCK label file. [CB:L00928]\n"));
    EXPECT_EQ(program.state(), QProcess::Running);
}
