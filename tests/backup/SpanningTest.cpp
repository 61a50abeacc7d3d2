/*
 * Drives backups that spread over several disks and checks the volumes, the questions asked and
 * what each disk holds afterwards. FakeMedium reports a small removable disk, and the queued
 * answers stand for the user at each question. The first tests let all volumes gather in one
 * folder; DiskDrive then adds real changes of disk by swapping the folder's contents whenever a
 * request is confirmed. The rule behind most of them is that a previous archive survives until the
 * new set is finished, and then goes only from the disk with the first volume.
 */
#include "JobFixture.h"

#include "backup/core/BackupJob.h"
#include "backup/core/SplitVolumes.h"

#include <QRandomGenerator>

namespace tolvane::backup::test {

namespace {

// With the 105010 bytes of fillIncompressible() this gives three volumes: two full ones hold at
// most 80000 bytes, and the remainder goes on the third.
constexpr qint64 diskSize = 40000;

class Spanning : public JobFixture
{
protected:
    // Bytes that do not compress, so that the archive needs several disks.
    void fillIncompressible()
    {
        // A fixed seed gives the same bytes on every run, so the number of volumes and of disk
        // requests the tests expect does not vary.
        QRandomGenerator generator(42);
        for (const auto &[name, size] : {std::pair{"data/a.bin", 60000}, {"data/sub/b.bin", 45000},
                                         {"data/c.txt", 10}}) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(generator.bounded(256));
            writeFile(path(QLatin1String(name)), bytes);
        }
    }

    // Sorted by name, so the numbered volumes come before backup.zip, which is the last volume of
    // a set. The pattern leaves out joined.zip and the data folder.
    QStringList volumes() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("backup.*")}, QDir::Files, QDir::Name);
    }
};

TEST_F(Spanning, ASetOfVolumesJoinsInInfoZipAndRestoresTheSameTree)
{
    fillIncompressible();
    const QMap<QString, QByteArray> original = folderTree(data());
    FakeMedium disks(true, diskSize);
    m_password = QStringLiteral("Secret");
    // More answers than the two requests need; the check of the texts below catches an extra
    // question, which these would otherwise answer unnoticed.
    m_messages.addAnswers({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
    ASSERT_EQ(backup(disks).end, End::Completed);
    EXPECT_EQ(m_messages.texts(),
              QStringList({QStringLiteral("RequestNextDisk2"), QStringLiteral("RequestNextDisk3")}));
    EXPECT_EQ(m_messages.entries().first().caption, QStringLiteral("caption"));
    ASSERT_EQ(volumes(), QStringList({QStringLiteral("backup.z01"), QStringLiteral("backup.z02"),
                                      QStringLiteral("backup.zip")}));
    for (const QString &volume : volumes())
        EXPECT_LE(QFileInfo(path(volume)).size(), diskSize) << volume.toStdString();

    QString output;
    // A split size of 0 makes zip join the volumes into one archive, which unzip can then test
    // with the password.
    ASSERT_EQ(runTool(QStringLiteral("zip"), {QStringLiteral("-s"), QStringLiteral("0"),
                                              archive(), QStringLiteral("--out"),
                                              path(QStringLiteral("joined.zip"))}, &output), 0)
        << output.toStdString();
    EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("Secret"),
                                                QStringLiteral("-t"), path(QStringLiteral("joined.zip"))},
                      &output), 0)
        << output.toStdString();
    QFile::remove(path(QStringLiteral("joined.zip")));

    QDir(data()).removeRecursively();
    ASSERT_EQ(restore().end, End::Completed);
    EXPECT_EQ(folderTree(data()), original);
}

TEST_F(Spanning, ASplitSetWrittenByInfoZipRestores)
{
    fillIncompressible();
    const QMap<QString, QByteArray> original = folderTree(data());
    QString output;
    // 64k is 65536 bytes, so the 105010 bytes of data need two volumes. They are made by zip
    // alone, so the restore is tested against a set the tool did not write.
    ASSERT_EQ(runTool(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"),
                                              QStringLiteral("-s"), QStringLiteral("64k"),
                                              archive(), QStringLiteral(".")},
                      &output, data()),
              0)
        << output.toStdString();
    ASSERT_EQ(volumes(), QStringList({QStringLiteral("backup.z01"), QStringLiteral("backup.zip")}));
    QDir(data()).removeRecursively();
    ASSERT_EQ(restore().end, End::Completed);
    EXPECT_EQ(folderTree(data()), original);
}

TEST_F(Spanning, AnArchiveThatFitsStaysOneFile)
{
    fillData();
    // The medium is removable but has ample room: being removable must not by itself cause a split
    // or a request for a disk.
    FakeMedium disk(true, 1000000);
    ASSERT_EQ(backup(disk).end, End::Completed);
    EXPECT_EQ(volumes(), QStringList({QStringLiteral("backup.zip")}));
    EXPECT_TRUE(m_messages.texts().isEmpty());
    EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-t"), archive()}), 0);
}

TEST_F(Spanning, AStoppedSpanLeavesThePreviousArchiveAndNoVolume)
{
    fillIncompressible();
    struct Case
    {
        const char *name;
        QList<Answer> answers;
        End end;
        QStringList asked;
    };
    const QString overwrite = QStringLiteral("ConfirmOverwrite: ") + archive();
    // Answers are used in the order of the questions: overwrite, second disk, then overwrite
    // again, because the disks share one path and the old archive is found there once more. A
    // refused disk ends as DiskRefused, a refused overwrite as Stopped.
    const Case cases[] = {
        {"Cancel at the second disk", {Answer::Yes, Answer::No}, End::DiskRefused,
         {overwrite, QStringLiteral("RequestNextDisk2")}},
        {"the archive on the second disk kept", {Answer::Yes, Answer::Yes, Answer::No},
         End::Stopped, {overwrite, QStringLiteral("RequestNextDisk2"), overwrite}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh for each case, so that a case which damaged the archive cannot affect the
        // next.
        writeFile(archive(), "the previous archive");
        m_messages.clear();
        m_messages.addAnswers(c.answers);
        FakeMedium disks(true, diskSize);
        EXPECT_EQ(backup(disks).end, c.end);
        EXPECT_EQ(m_messages.texts(), c.asked);
        EXPECT_EQ(volumes(), QStringList({QStringLiteral("backup.zip")}));
        QFile file(archive());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "the previous archive");
    }
    // Hidden entries are listed too, so a work file left behind by a stopped backup would be
    // found.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
}

// A drive whose disks are changed when the tool asks for one: the files of the disk taken
// out are kept aside, and those of the disk put in come back. At each OK the disk asked for
// goes in, or the next one of `putIn` when given (the wrong disk, or none changed).
class DiskDrive : public RecordingMessages
{
public:
    // Takes over as the message service for as long as the object lives, so it must be created
    // before the backup and outlast it. The drive folder's contents at that time count as disk 1.
    DiskDrive(QString drive, QList<Answer> answers, QList<int> putIn = {})
        : RecordingMessages(std::move(answers)), m_drive(std::move(drive)),
          m_putIn(std::move(putIn))
    {
        setMessageService(this);
    }
    ~DiskDrive() override { setMessageService(nullptr); }

    bool confirmOkCancel(const QString &text, const QString &caption) override
    {
        const bool ok = RecordingMessages::confirmOkCancel(text, caption);
        // The number is read from the end of the text, so RequestNextDisk3 puts in disk 3. A
        // Cancel changes no disk and uses up no entry of the list.
        if (ok)
            insert(m_putIn.isEmpty() ? text.mid(QStringLiteral("RequestNextDisk").size()).toInt()
                                     : m_putIn.takeFirst());
        return ok;
    }

    // Meant for a disk that is not in the drive: the next change of disk saves the folder over the
    // stored files of the current one.
    void setDisk(int number, const QMap<QString, QByteArray> &files)
    {
        m_disks[number] = files;
    }

    // A disk's files with their bytes.
    QMap<QString, QByteArray> files(int number)
    {
        // Looking at a disk puts it in the drive and leaves it there, so this belongs after the
        // backup has ended.
        insert(number);
        return folderTree(m_drive);
    }

    // The names on a disk, the one in the drive included.
    QStringList disk(int number)
    {
        insert(number);
        return QDir(m_drive).entryList(QDir::Files, QDir::Name);
    }

private:
    void insert(int number)
    {
        // Saving must come before the folder is emptied, or the files of the disk taken out would
        // be lost. It also makes putting in the current disk harmless, as its files are saved and
        // written back. A number not seen before gives an empty disk.
        m_disks[m_current] = folderTree(m_drive);
        QDir(m_drive).removeRecursively();
        QDir().mkpath(m_drive);
        for (auto it = m_disks[number].begin(); it != m_disks[number].end(); ++it)
            writeFile(m_drive + QLatin1Char('/') + it.key(), it.value());
        m_current = number;
    }

    QString m_drive;
    QList<int> m_putIn;
    QMap<int, QMap<QString, QByteArray>> m_disks;
    int m_current = 1;
};

TEST_F(Spanning, TheFirstDiskHoldsOnlyTheNewSet)
{
    fillIncompressible();
    const QString drive = path(QStringLiteral("drive"));
    const QString onDisk = drive + QStringLiteral("/backup.zip");
    writeFile(onDisk, "the previous archive");
    DiskDrive disks(drive, {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
    FakeMedium medium(true, diskSize);
    const JobContext context{m_settings, onDisk, m_password, QStringLiteral("caption"), medium,
                             [](int) { return true; }};
    ASSERT_EQ(outcomeOf(runBackup(context)).end, End::Completed);
    // Disk 1 is asked for again at the end because its old backup.zip may go only once the new set
    // is complete. The list below then shows that disk with its first volume alone.
    EXPECT_EQ(disks.texts(), QStringList({QStringLiteral("ConfirmOverwrite: ") + onDisk,
                                          QStringLiteral("RequestNextDisk2"),
                                          QStringLiteral("RequestNextDisk3"),
                                          QStringLiteral("RequestNextDisk1")}));
    EXPECT_EQ(disks.entries().first().kind, MessageKind::Question);
    for (const RecordingMessages::Entry &entry : disks.entries().mid(1))
        EXPECT_TRUE(entry.okCancel);
    EXPECT_EQ(disks.disk(1), QStringList({QStringLiteral("backup.z01")}));
    EXPECT_EQ(disks.disk(2), QStringList({QStringLiteral("backup.z02")}));
    EXPECT_EQ(disks.disk(3), QStringList({QStringLiteral("backup.zip")}));
}

// At the final request for disk 1 the previous archive goes only from the disk that holds the
// new set's first volume: another disk keeps its archive and disk 1 is asked for again, and a
// backup that never gets disk 1 back is not complete.
TEST_F(Spanning, OnlyTheNewSetsFirstDiskLosesItsArchive)
{
    fillIncompressible();
    const QString drive = path(QStringLiteral("drive"));
    const QString onDisk = drive + QStringLiteral("/backup.zip");
    const QString disk1 = QStringLiteral("RequestNextDisk1");
    const QMap<QString, QByteArray> lastWeek = {{QStringLiteral("backup.zip"), "last week"}};
    const QString stale = QStringLiteral("FirstDiskStale: ") + onDisk;
    struct Case
    {
        const char *name;
        QList<Answer> answers; // after the overwrite question and the requests for disks 2, 3
        QList<int> putIn;      // after disks 2 and 3
        int finalRequests;
        QString message;       // empty: complete
        QStringList firstDisk;
    };
    // The first three confirmations cover the overwrite and disks 2 and 3. In the first case disk
    // 9 then goes in, is left alone, and the second request brings disk 1. In the second case disk
    // 3 stays in, whose backup.zip is the new set's last volume and must not be deleted as if it
    // were the old archive. A Cancel leaves disk 1 with both its new volume and the old archive,
    // and the backup fails with the stale message.
    const Case cases[] = {
        {"another disk put in, then disk 1", {Answer::Yes, Answer::Yes}, {9, 1}, 2, {},
         {QStringLiteral("backup.z01")}},
        {"the last disk left in, then Cancel", {Answer::Yes, Answer::No}, {3}, 2, stale,
         {QStringLiteral("backup.z01"), QStringLiteral("backup.zip")}},
        {"Cancel at once", {Answer::No}, {}, 1, stale,
         {QStringLiteral("backup.z01"), QStringLiteral("backup.zip")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the folder before each DiskDrive is made keeps the disk left in by the previous
        // case from becoming part of the new disk 1.
        QDir(drive).removeRecursively();
        writeFile(onDisk, "the previous archive");
        DiskDrive disks(drive, QList<Answer>({Answer::Yes, Answer::Yes, Answer::Yes}) + c.answers,
                        QList<int>({2, 3}) + c.putIn);
        disks.setDisk(9, lastWeek);
        FakeMedium medium(true, diskSize);
        const JobContext context{m_settings, onDisk, m_password, QStringLiteral("caption"),
                                 medium, [](int) { return true; }};
        const Outcome outcome = outcomeOf(runBackup(context));
        EXPECT_EQ(outcome.end, c.message.isEmpty() ? End::Completed : End::Failed);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(disks.texts().count(disk1), c.finalRequests);
        EXPECT_EQ(disks.files(9), lastWeek);
        EXPECT_EQ(disks.disk(3), QStringList({QStringLiteral("backup.zip")}));
        // Disk 3 must hold the new archive under the same name as the old one, so its name alone
        // would prove nothing.
        EXPECT_NE(disks.files(3).value(QStringLiteral("backup.zip")), "the previous archive");
        EXPECT_EQ(disks.disk(1), c.firstDisk);
    }
}

// The zip extension is replaced whatever its case, and a name without one gets the volume
// extension added. Numbers are padded to two digits, so 1 gives .z01 and 12 gives .z12.
TEST(SplitVolumes, NamesFollowInfoZip)
{
    EXPECT_EQ(splitVolumeName(QStringLiteral("/m/KW.ZIP"), 1), QStringLiteral("/m/KW.z01"));
    EXPECT_EQ(splitVolumeName(QStringLiteral("/m/kw.zip"), 12), QStringLiteral("/m/kw.z12"));
    EXPECT_EQ(splitVolumeName(QStringLiteral("/m/kw"), 2), QStringLiteral("/m/kw.z02"));
}

} // namespace

} // namespace tolvane::backup::test
