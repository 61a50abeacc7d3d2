/*
 * Times the backup and restore jobs on an installation's data folder, and the zip and unzip
 * programs on the same folder for comparison. BackupTool holds the settings, archive path and
 * medium that its jobs share, and builds a fresh JobContext for each run. All backups are taken
 * first; the restores then read the archive the last backup left, just as unzip reads the last
 * floor archive. Clearing up between passes stays outside the samples, and a job or program that
 * does not complete ends the process.
 */
#include "BackupBench.h"

#include "backup/core/BackupJob.h"
#include "backup/core/BackupSettings.h"
#include "backup/core/JobContext.h"
#include "backup/core/Medium.h"
#include "backup/core/RestoreJob.h"
#include "storage/core/Database.h"

#include <QDir>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

const QString Password = QStringLiteral("bench-secret");

void runTool(const QString &folder, const QString &program, const QStringList &arguments)
{
    // The arguments go to the program as a list, without a shell, so paths with blanks need no
    // quoting. The working directory is what lets the caller name the folder simply "data".
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(program, arguments);
    // -1 waits without a time limit, however large the folder is. A program that cannot be started
    // makes waitForFinished return false, so that case ends here too.
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0) {
        std::fprintf(stderr, "bench: %s failed\n", qPrintable(program));
        std::exit(1);
    }
}

class BackupTool
{
public:
    explicit BackupTool(const QString &installation)
        : m_installation(installation),
          m_settings(backup::readBackupSettings(installation)),
          m_archive(QDir(installation).filePath(QStringLiteral("ours.zip"))), m_medium(m_archive)
    {
        // The settings read from the installation are overridden in memory, so the jobs cover the
        // whole data folder whatever was configured there.
        m_settings.BaseDirectory = QDir(installation).filePath(QStringLiteral("data")) + u'/';
        m_settings.FilesToBackup = QStringLiteral("*.*");
        m_settings.RecurseSubDirs = true;
        m_settings.RenameBeforeRestore = true;
        m_settings.FileOverwriteCheck = false;
        m_settings.Automate = true;
    }

    void run(bool restore)
    {
        const backup::JobContext context{m_settings, m_archive, Password,
                                         QStringLiteral("bench"), m_medium,
                                         [](int) { return true; }};
        const backup::JobResult result =
            restore ? backup::runRestore(context) : backup::runBackup(context);
        // There are two ways to fall short: the result holds a failure, whose text is printed, or
        // the job ended in some other state than Completed, which is reported as "stopped".
        if (!result || *result != backup::JobEnd::Completed) {
            std::fprintf(stderr, "bench: the %s failed: %s\n", restore ? "restore" : "backup",
                         result ? "stopped" : qPrintable(result.failure().text()));
            std::exit(1);
        }
    }

    // The old data folder a restore set aside.
    void dropSetAside() const
    {
        // The pattern needs the dot, so the live folder "data" does not match and is kept.
        // entryList returns bare names, which have to be joined to the installation's path again.
        for (const QString &aside : QDir(m_installation).entryList({QStringLiteral("data.*")},
                                                                    QDir::Dirs))
            QDir(QDir(m_installation).filePath(aside)).removeRecursively();
    }

private:
    QString m_installation;
    backup::BackupSettings m_settings;
    // Must stay declared before m_medium, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    QString m_archive;
    backup::LocalMedium m_medium;
};

} // namespace

QList<Figure> measureBackup(const QString &label, const QString &installation, int runs)
{
    BackupTool tool(installation);
    const QString floorArchive = QDir(installation).filePath(QStringLiteral("floor.zip"));
    const QString unpacked = QDir(installation).filePath(QStringLiteral("unzipped"));
    QList<double> backups, zips, restores, unzips;
    for (int i = 0; i < runs; ++i) {
        backups << samples(1, [&] { tool.run(false); }).first();
        // zip updates an archive that already exists, so without this the later passes would time
        // an update instead of a new archive.
        QFile::remove(floorArchive);
        zips << samples(1, [&] {
                    runTool(installation, QStringLiteral("zip"),
                            {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-P"),
                             Password, floorArchive, QStringLiteral("data")});
                }).first();
    }
    closeDatabase();
    for (int i = 0; i < runs; ++i) {
        restores << samples(1, [&] { tool.run(true); }).first();
        // Removed after each restore and outside the sample, so that set-aside copies do not pile
        // up from pass to pass.
        tool.dropSetAside();
        // unzip gets an empty target each time. Its -o keeps it from stopping to ask before it
        // overwrites a file.
        QDir(unpacked).removeRecursively();
        unzips << samples(1, [&] {
                      runTool(installation, QStringLiteral("unzip"),
                              {QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("-P"),
                               Password, floorArchive, QStringLiteral("-d"), unpacked});
                  }).first();
    }
    QDir(unpacked).removeRecursively();
    return {{label + QStringLiteral(": backup"), median(backups), median(zips),
             QStringLiteral("<= 1.1x")},
            {label + QStringLiteral(": restore"), median(restores), median(unzips),
             QStringLiteral("<= 1.1x")}};
}

} // namespace tolvane::bench
