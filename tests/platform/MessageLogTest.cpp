/*
 * Checks the log of message texts and the scripted answers that let a program run without a user.
 * The answer parser is called directly, while the rest is tested by starting a separate probe
 * program, because the settings come from its environment and a bad one ends the process. The
 * tests then compare its exit code, output and errors with the lines left in the log file.
 */
#include "platform/core/MessageLog.h"

#include "support/ScopedEnvironment.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// A file that cannot be opened gives an empty list, so a log that was never created reads as one
// without lines.
QStringList logLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An exit code of -1 stands for a probe that crashed or did not end in time.
struct ProbeRun
{
    int exitCode;
    QString output;
    QString errors;
};

// Runs the probe program with the message log and answers given, as a check of a whole
// program would.
ProbeRun runProbe(const QString &logPath, const QString &answers)
{
    // Starts from the environment of the test itself, so that the probe still finds its libraries;
    // the settings are added on top.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TOLVANE_MESSAGE_LOG"), logPath);
    environment.insert(QStringLiteral("TOLVANE_ANSWERS"), answers);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(MESSAGE_PROBE), {});
    // The limit keeps a probe that waits for a click from hanging the whole test run.
    if (!probe.waitForFinished(30000))
        return {-1, {}, QStringLiteral("the probe did not end")};
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
            QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(probe.readAllStandardError())};
}

} // namespace

TEST(MessageLog, AnswersAreYesAndNoSeparatedByCommas)
{
    using Answers = QList<Answer>;
    // Case and the blanks around an answer do not matter.
    EXPECT_EQ(parseAnswers(QStringLiteral("yes,no,YES, No ")),
              Answers({Answer::Yes, Answer::No, Answer::Yes, Answer::No}));
    // An empty text is a valid list without answers, whereas a faulty one gives no list at all.
    EXPECT_EQ(parseAnswers(QString()), Answers());
    for (const char *text : {"yes,,no", "y", "yes;no", "true"})
        EXPECT_FALSE(parseAnswers(QString::fromLatin1(text))) << text;
}

TEST(MessageLog, AWholeProgramLogsEveryTextAndAnswersFromTheList)
{
    test::TempInstallation installation;
    const QString log = installation.filePath(QStringLiteral("messages.log"));

    const ProbeRun run = runProbe(log, QStringLiteral("yes"));

    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_EQ(logLines(log),
              QStringList({QStringLiteral("Something went wrong [probe:1]"),
                           QStringLiteral("Carry on?"), QStringLiteral("Really carry on?")}));
    // The list holds one answer for two questions, so the second question gets No.
    EXPECT_EQ(run.output, QStringLiteral("Yes No"));

    // A second run appends, so that one log can follow several programs of a check.
    ASSERT_EQ(runProbe(log, QStringLiteral("no,yes")).output, QStringLiteral("No Yes"));
    // Each run logs one error and two questions, so two runs leave 3 + 3 = 6 lines.
    EXPECT_EQ(logLines(log).size(), 6);
}

TEST(MessageLog, ABrokenSettingStopsTheProgramBeforeAnyMessage)
{
    test::TempInstallation installation;
    const QString log = installation.filePath(QStringLiteral("messages.log"));

    const ProbeRun badAnswers = runProbe(log, QStringLiteral("yes,maybe"));
    EXPECT_EQ(badAnswers.exitCode, 2);
    EXPECT_TRUE(badAnswers.errors.contains(QStringLiteral("TOLVANE_ANSWERS")));
    // The probe stopped before its first message, so nothing reached the log.
    EXPECT_TRUE(logLines(log).isEmpty());

    // A directory is given as the log file, which cannot be opened for writing.
    const ProbeRun unwritable = runProbe(installation.path(), QStringLiteral("yes"));
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_TRUE(unwritable.errors.contains(QStringLiteral("cannot be written")));
}
