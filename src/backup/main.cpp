#include "backup/core/BackupSettings.h"
#include "backup/core/CommandLine.h"
#include "backup/core/InstallationLock.h"
#include "backup/core/Leftovers.h"
#include "backup/core/RestoreFolders.h"
#include "backup/core/WithDetail.h"
#include "backup/ui/TfrmMain.h"
#include "frame/core/ExitCode.h"
#include "platform/core/Messages.h"
#include "platform/ui/PlatformEnvironment.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList problems = tolvane::installPlatformFromEnvironment();
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        return tolvane::exitStatus(tolvane::ExitCode::BadEnvironment);
    }
    using namespace tolvane::backup;
    const QString toolFolder = QCoreApplication::applicationDirPath();
    const BackupSettings settings = readBackupSettings(toolFolder);
    const CommandLine commandLine = parseCommandLine(application.arguments().mid(1));
    // A start that cannot go on says why, as a failed job does, and ends as one.
    const auto endStart = [&](const tolvane::Failure &failure) {
        if (!settings.Automate || settings.PopupErrorsWhileAutomated)
            tolvane::showFailure(failure, settings.ProgramTitle + (commandLine.restore
                                                                       ? settings.texts.Restore
                                                                       : settings.texts.Backup));
        return settings.Automate ? 1 : 0;
    };
    // Before anything is cleared: the leftovers of a killed job and the work of a running one
    // look the same.
    InstallationLock lock(toolFolder);
    if (const tolvane::Result<> held = lock.acquire(settings.texts); !held)
        return endStart(held.failure());
    // A restore cut off between setting the old folder aside and moving the new one in is
    // finished before anything looks at the data folder.
    if (const tolvane::Result<> finished = finishInterruptedRestore(settings.BaseDirectory);
        !finished)
        return endStart(finished.failure().withMessage(
            withDetail(settings.texts.FileMoveError, finished.failure().text())));
    // A backup killed or crashed leaves its snapshots and its half-written archive where
    // this run finds them.
    removeBackupLeftovers(settings.BackupLocation, settings.BaseDirectory);
    TfrmMain window(settings, commandLine);
    window.show();
    application.exec();
    return window.exitCode();
}
