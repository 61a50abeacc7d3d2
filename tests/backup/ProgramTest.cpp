/*
 * Runs the built tool as a separate process and judges it by its exit code, its message log and
 * the folders it leaves behind. A test fills the data folder, writes KW.INI beside the copied
 * tool, starts it with run() and then reads logged(). The settings must be written before the
 * first run, and the log belongs to the latest run, because run() deletes the one before. The
 * second-start test also calls the backup and restore functions in its own process, to have a job
 * under way when the tool starts.
 */
#include "JobFixture.h"

#include "backup/core/BackupJob.h"
#include "backup/core/InstallationLock.h"
#include "backup/core/RestoreJob.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace tolvane::backup::test {

namespace {

// The tool itself, copied into a fresh folder beside its KW.INI (it reads the settings from
// its own folder), run headless with its messages going to a log.
class Program : public JobFixture
{
protected:
    Program()
    {
        // The tool has to be a copy inside the temporary folder, since it looks for KW.INI in its
        // own folder; the owner's execute bit is added to whatever permissions the copy received.
        const QString tool = path(QStringLiteral("packrest"));
        QFile::copy(QStringLiteral(PACKREST), tool);
        QFile(tool).setPermissions(QFile(tool).permissions() | QFileDevice::ExeOwner);
    }

    void writeSettings(const QString &options)
    {
        // The given options land inside [Options] because they are written before the
        // [LanguageSupport] header. BaseDirectory is relative, so it resolves to the data folder
        // beside the tool. The two texts set here are the ones the failure tests expect in the
        // log.
        writeFile(path(QStringLiteral("KW.INI")),
                  (QStringLiteral("[Options]\r\nAutomate=1\r\nBaseDirectory=data\r\n"
                                  "FilesToBackup=*.*\r\nRecurseSubDirs=1\r\nBackupLocation=") +
                   archive() + QStringLiteral("\r\n") + options +
                   QStringLiteral("\r\n[LanguageSupport]\r\nPasswordError=Wrong password\r\n"
                                  "BackupNotFound=No archive\r\n"))
                      .toUtf8());
    }

    // Returns the tool's exit code, or -1 when it crashed, could not be waited for or ran longer
    // than 50 seconds, so a hang cannot pass for one of the expected codes 0, 1 and 2.
    int run(const QStringList &arguments, const QMap<QString, QString> &variables = {})
    {
        // Without this, messages of an earlier run could satisfy a check on the present one.
        QFile::remove(log());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TOLVANE_MESSAGE_LOG"), log());
        // Inserted last, so a test's variables replace inherited ones and the two set above.
        for (auto it = variables.begin(); it != variables.end(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        process.start(path(QStringLiteral("packrest")), arguments);
        if (!process.waitForFinished(50000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString log() const { return path(QStringLiteral("messages.log")); }
    // An absent log reads as an empty string, the same as a run that reported nothing.
    QString logged() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
};

TEST_F(Program, AutomatedEncryptedBackupAndRestore)
{
    fillData();
    const QMap<QString, QByteArray> original = folderTree(data());
    writeSettings({});
    ASSERT_EQ(run({QStringLiteral("P=Secret")}), 0) << logged().toStdString();
    EXPECT_EQ(logged(), QString());
    EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("Secret"),
                                                QStringLiteral("-t"), archive()}), 0);
    EXPECT_NE(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("Wrong"),
                                                QStringLiteral("-t"), archive()}), 0);

    // Two restores follow, each moving the present data folder aside first. The first puts the
    // changed tree in data.001 and the original in data; the second moves that restored original
    // to data.002 and restores once more. So data and data.002 must match the original, while
    // data.001 keeps the text "changed". The two calls also cover both spellings of the switch and
    // of the password prefix.
    writeFile(path(QStringLiteral("data/members.txt")), "changed");
    ASSERT_EQ(run({QStringLiteral("/r"), QStringLiteral("p=Secret")}), 0) << logged().toStdString();
    ASSERT_EQ(run({QStringLiteral("R"), QStringLiteral("P=Secret")}), 0) << logged().toStdString();
    EXPECT_EQ(folderTree(data()), original);
    EXPECT_EQ(folderTree(data() + QStringLiteral(".002")), original);
    EXPECT_EQ(folderTree(data() + QStringLiteral(".001")).value(QStringLiteral("members.txt")),
              "changed");
    QString output;
    EXPECT_EQ(runTool(QStringLiteral("diff"), {QStringLiteral("-r"), data(),
                                               data() + QStringLiteral(".002")}, &output), 0)
        << output.toStdString();
}

TEST_F(Program, AFailedAutomatedRestoreEndsWithExitCodeOne)
{
    fillData();
    writeSettings({});
    ASSERT_EQ(run({QStringLiteral("P=Secret")}), 0);
    const QMap<QString, QByteArray> before = folderTree(data());
    struct Case
    {
        const char *name;
        QStringList arguments;
        QString message;
    };
    // The first password differs from the real one only in the case of its first letter, which
    // shows that the prefix ignores case but the password does not. Leaving it out gives the same
    // message.
    const Case cases[] = {
        {"wrong password", {QStringLiteral("-R"), QStringLiteral("P=secret")},
         QStringLiteral("Wrong password")},
        {"no password", {QStringLiteral("-R")}, QStringLiteral("Wrong password")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.arguments), 1);
        EXPECT_EQ(logged(), c.message);
        EXPECT_EQ(folderTree(data()), before);
    }
    QFile whole(archive());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    // Half of the bytes lose the end of the zip, where its central directory is, so the archive
    // must be refused before the data folder is touched.
    writeFile(archive(), bytes.left(bytes.size() / 2));
    EXPECT_EQ(run({QStringLiteral("r"), QStringLiteral("P=Secret")}), 1);
    EXPECT_EQ(logged(), QStringLiteral("The archive could not be restored; the data folder is "
                                       "unchanged: ") +
                            archive() + QStringLiteral(" is not a whole zip archive."));
    EXPECT_EQ(folderTree(data()), before);

    QFile::remove(archive());
    EXPECT_EQ(run({QStringLiteral("r"), QStringLiteral("P=Secret")}), 1);
    EXPECT_EQ(logged(), QStringLiteral("No archive"));
    EXPECT_EQ(folderTree(data()), before);
    // No failed restore may have moved the data folder aside; a rename made before the archive was
    // checked would show up here.
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral(".001")));
}

// A second start while a job runs in the same installation: the job finishes as if alone, and
// the second start says the tool is already at work and ends. The running job is this test's,
// holding the installation's lock as the tool does; the second start comes midway.
TEST_F(Program, ASecondStartLeavesTheRunningJobAlone)
{
    fillData();
    writeFile(path(QStringLiteral("data/big.bin")), QByteArray(4 << 20, 'b'));
    // With both options off, the second backup question and the renamed folder drop out, so the
    // restore has to bring the same tree back in place.
    writeSettings(QStringLiteral("FileOverwriteCheck=0\r\nRenameBeforeRestore=0"));
    const BackupSettings settings = readBackupSettings(m_dir.path());
    const QMap<QString, QByteArray> original = folderTree(data());
    // Held to the end of the test, across both passes, so the second start finds the installation
    // locked whichever job is running.
    InstallationLock lock(m_dir.path());
    ASSERT_TRUE(lock.acquire(settings.texts).ok());
    // The backup pass comes first because it makes the archive that the restore pass reads.
    for (const bool restoring : {false, true}) {
        SCOPED_TRACE(restoring ? "during a restore" : "during a backup");
        int secondStart = -1;
        const JobContext context{settings, archive(), m_password, QStringLiteral("caption"),
                                 m_fixed, [&](int gauge) {
                                     // The progress callback blocks the job while the second start
                                     // runs to its end. The -1 mark keeps later gauge values from
                                     // starting the tool again once it has returned a code, and
                                     // returning true lets the job go on.
                                     if (gauge >= 50 && secondStart == -1)
                                         secondStart = run({});
                                     return true;
                                 }};
        const JobResult result = restoring ? runRestore(context) : runBackup(context);
        EXPECT_EQ(outcomeOf(result).end, End::Completed) << outcomeOf(result).message.toStdString();
        EXPECT_EQ(secondStart, 1);
        EXPECT_EQ(logged(), settings.texts.AlreadyAtWork);
        EXPECT_EQ(folderTree(data()), original);
        EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive()}), 0);
    }
}

TEST_F(Program, AMalformedVariableEndsWithTwo)
{
    fillData();
    writeSettings({});
    // Exit code 2 sets a bad variable apart from a failed job, which gives 1; the absent archive
    // shows that no backup was completed.
    EXPECT_EQ(run({}, {{QStringLiteral("TOLVANE_ANSWERS"), QStringLiteral("perhaps")}}), 2);
    EXPECT_FALSE(QFileInfo::exists(archive()));
}

} // namespace

} // namespace tolvane::backup::test
