/*
 * Gives the backup tests a temporary folder with known settings and files, and runs backup and
 * restore jobs on it. The constructor takes its settings from keyTextSettings, and a test may
 * change them before a job. backup and restore pack the current settings, archive path and
 * password into a JobContext, run the job and pass its result through outcomeOf, so that a test
 * compares one end and one message.
 */
#include "JobFixture.h"

#include "backup/core/BackupJob.h"
#include "backup/core/IniFile.h"
#include "backup/core/RestoreJob.h"

#include <QDirIterator>
#include <QProcess>

namespace tolvane::backup::test {

BackupSettings keyTextSettings(const QString &dataFolder)
{
    QString ini = QStringLiteral("[LanguageSupport]\n");
    // Each key becomes a line such as `Abort=Abort`. A text missing from this list would not come
    // back as its key.
    for (const char *key :
         {"MainInstrBackup", "MainInstrRestore", "BackupPrompt", "RestorePrompt",
          "ButtonOKBackup", "ButtonOKRestore", "ButtonCancel", "Backup", "Restore",
          "EnterFloppy", "RequestNextDisk", "ConfirmOverwrite", "ConfirmationCaption",
          "BackupComplete", "RestoreComplete", "BackupNotFound", "RenameDirectoryErrorMess",
          "CannotRenameRootDirectory", "CreateDirectoryErrorMess", "PasswordError", "Abort",
          "MainDblClck", "NoFilesToBackup", "ArchiveWriteError", "ArchiveReadError",
          "DiskFull", "FileReadError", "RestoreTooLarge", "FirstDiskStale",
          "JournalWithoutDatabase", "FileMoveError", "WorkFolderError", "AlreadyAtWork"})
        ini += QLatin1String(key) + QLatin1Char('=') + QLatin1String(key) + QLatin1Char('\n');
    BackupSettings settings = readBackupSettings(IniFile::parse(ini), QStringLiteral("/"));
    settings.ProgramTitle = QStringLiteral("Tolvane ");
    settings.BaseDirectory = dataFolder + QLatin1Char('/');
    settings.FilesToBackup = QStringLiteral("*.*");
    settings.RecurseSubDirs = true;
    return settings;
}

QMap<QString, QByteArray> folderTree(const QString &folder)
{
    // Keyed by relative path, so trees compare equal whatever order the iterator yields. Empty
    // folders leave no entry.
    QMap<QString, QByteArray> tree;
    const QDir base(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        tree.insert(base.relativeFilePath(file.fileName()), file.readAll());
    }
    return tree;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT_TRUE returns from this function only, so the calling test runs on after a failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int runTool(const QString &program, const QStringList &arguments, QString *output,
            const QString &workingFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    // False on a failed start as well as after 50 seconds; `output` is then left untouched.
    if (!process.waitForFinished(50000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// data() needs m_dir, which is declared before m_settings and so is built first.
JobFixture::JobFixture() : m_settings(keyTextSettings(data())) {}

void JobFixture::fillData()
{
    // `\\n` puts a literal backslash and n in the file, beside the real CRLF line ends.
    writeFile(path(QStringLiteral("data/members.txt")), "Ann\r\nBob\\n, ; 'x'\r\n");
    writeFile(path(QStringLiteral("data/.hidden")), "hidden");
    writeFile(path(QStringLiteral("data/empty")), "");
    QByteArray binary;
    // 251 is prime and does not divide 7919, so each run of 251 bytes holds every value from 0 to
    // 250 once: 0, 138, 25 and so on.
    for (int i = 0; i < 5000; ++i)
        binary.append(char(i * 7919 % 251));
    writeFile(path(QStringLiteral("data/sub/deeper/bytes.bin")), binary);
}

Outcome JobFixture::outcomeOf(const JobResult &result) const
{
    if (!result)
        return {End::Failed, result.failure().text()};
    // Without a case of its own, a JobEnd value would be reported as Completed.
    switch (*result) {
    case JobEnd::Completed:
        break;
    case JobEnd::Stopped:
        return {End::Stopped, {}};
    case JobEnd::Cancelled:
        return {End::Cancelled, {}};
    case JobEnd::PasswordRefused:
        return {End::PasswordFailed, m_settings.texts.PasswordError};
    case JobEnd::DiskRefused:
        return {End::DiskRefused, {}};
    }
    return {End::Completed, {}};
}

Outcome JobFixture::backup(Medium &medium, std::function<bool(int)> progress)
{
    // Calling an empty std::function throws, so a missing callback becomes one that always lets
    // the job continue.
    const JobContext context{m_settings, archive(), m_password, QStringLiteral("caption"), medium,
                             progress ? progress : [](int) { return true; }};
    return outcomeOf(runBackup(context));
}

Outcome JobFixture::restore(std::function<bool(int)> progress)
{
    const JobContext context{m_settings, archive(), m_password, QStringLiteral("caption"), m_fixed,
                             progress ? progress : [](int) { return true; }};
    return outcomeOf(runRestore(context));
}

} // namespace tolvane::backup::test
