/*
 * Starts a built program with its own copy of the environment, waits up to 60 seconds and collects
 * how it ended together with its message log. The variables are set on the child process, so the
 * test's own environment stays as it was.
 */
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QFile>

namespace tolvane::test {

ProgramRun runWithoutPrinters(const TempInstallation &installation, const QString &executable)
{
    const QString logFile = installation.filePath(QStringLiteral("m.log"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TOLVANE_PRINTERS"), QString());
    environment.insert(QStringLiteral("TOLVANE_MESSAGE_LOG"), logFile);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(installation.path());
    program.start(QCoreApplication::applicationDirPath() + u'/' + executable, {});
    ProgramRun run;
    // On a time-out this is false and the status and exit code say nothing useful; QProcess kills
    // the program when it goes out of scope.
    run.finished = program.waitForFinished(60000);
    run.status = program.exitStatus();
    run.exitCode = program.exitCode();
    QFile log(logFile);
    if (log.open(QIODevice::ReadOnly))
        run.messages = QString::fromUtf8(log.readAll()).trimmed();
    return run;
}

} // namespace tolvane::test
