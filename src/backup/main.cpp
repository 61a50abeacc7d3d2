#include "backup/core/BackupSettings.h"
#include "backup/core/CommandLine.h"
#include "backup/core/Leftovers.h"
#include "backup/core/RestoreFolders.h"
#include "backup/ui/TfrmMain.h"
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
        return 1;
    }
    using namespace tolvane::backup;
    const BackupSettings settings = readBackupSettings(QCoreApplication::applicationDirPath());
    // A restore cut off between setting the old folder aside and moving the new one in is
    // finished before anything looks at the data folder.
    finishInterruptedRestore(settings.BaseDirectory);
    // A backup killed or crashed leaves its snapshots and its half-written archive where
    // this run finds them.
    removeBackupLeftovers(settings.BackupLocation, settings.BaseDirectory);
    TfrmMain window(settings, parseCommandLine(application.arguments().mid(1)));
    window.show();
    application.exec();
    return window.exitCode();
}
