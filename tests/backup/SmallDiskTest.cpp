#include "JobFixture.h"

#include "backup/core/BackupJob.h"

#include <QRandomGenerator>
#include <sqlite3.h>
#include <sys/mount.h>

namespace tolvane::backup::test {

namespace {

// A folder on a small file system of its own, so that a full disk and a read-only medium
// are real; skipped where this machine does not let a test mount one.
class SmallDisk : public JobFixture
{
protected:
    void SetUp() override
    {
        QDir().mkpath(disk());
        if (::mount("tmpfs", QFile::encodeName(disk()).constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "no small file system can be mounted here";
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(disk()).constData(), MNT_DETACH);
    }

    QString disk() const { return path(QStringLiteral("small")); }
    void remount(unsigned long flags)
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk()).constData(), "tmpfs",
                          MS_REMOUNT | flags, "size=1m"),
                  0);
    }

    bool m_mounted = false;
};

TEST_F(SmallDisk, AFullDiskAndADamagedArchiveSayWhatFailed)
{
    QByteArray noise(1500000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    const QString onSmallDisk = disk() + QStringLiteral("/backup.zip");
    const JobContext full{m_settings, onSmallDisk, m_password, QStringLiteral("caption"), m_fixed,
                          [](int) { return true; }};
    // Full while the archive is written, and while a database's snapshot is made: either way
    // the disk that is full is named, the one the archive is made on.
    for (const bool database : {false, true}) {
        SCOPED_TRACE(database ? "a database's snapshot" : "the archive");
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        if (database)
            ASSERT_EQ(runTool(QStringLiteral("sqlite3"),
                              {path(QStringLiteral("data/tolvane.db")),
                               QStringLiteral("CREATE TABLE t(x); WITH RECURSIVE c(i) AS (SELECT 1 "
                                              "UNION ALL SELECT i + 1 FROM c WHERE i < 300) INSERT "
                                              "INTO t SELECT randomblob(5000) FROM c;")}),
                      0);
        else
            writeFile(path(QStringLiteral("data/noise.bin")), noise);
        const Outcome written = outcomeOf(runBackup(full));
        EXPECT_EQ(written.message,
                  QStringLiteral("DiskFull: ") + onSmallDisk + QStringLiteral(".packrest-work"));
        EXPECT_TRUE(QDir(disk()).isEmpty());
    }

    writeFile(archive(), "not an archive");
    EXPECT_EQ(restore().message,
              QStringLiteral("ArchiveReadError: ") + archive() +
                  QStringLiteral(" is not a whole zip archive"));
}

// An archive of a few kilobytes that unpacks to more than the data folder's disk holds.
TEST_F(SmallDisk, ARestoreThatCannotFitIsRefusedWithNothingWritten)
{
    m_settings.BaseDirectory = disk() + QStringLiteral("/data/");
    writeFile(disk() + QStringLiteral("/data/kept.txt"), "kept");
    writeFile(path(QStringLiteral("source/zeros.bin")), QByteArray(4 << 20, '\0'));
    QString output;
    ASSERT_EQ(runTool(QStringLiteral("zip"), {QStringLiteral("-qr"), archive(), QStringLiteral(".")},
                      &output, path(QStringLiteral("source"))),
              0)
        << output.toStdString();
    ASSERT_LT(QFileInfo(archive()).size(), 100000);
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename);
        m_settings.RenameBeforeRestore = rename;
        EXPECT_EQ(restore().message, QStringLiteral("RestoreTooLarge"));
        EXPECT_EQ(QDir(disk()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("data")}));
        EXPECT_EQ(folderTree(disk() + QStringLiteral("/data")),
                  (QMap<QString, QByteArray>{{QStringLiteral("kept.txt"), "kept"}}));
    }
}

// A write-ahead database on a read-only medium whose commits are all still in its -wal file,
// with no -shm file beside it: every committed row is archived.
TEST_F(SmallDisk, ADatabaseOnAReadOnlyMediumIsBackedUpWithTheCommitsOfItsWal)
{
    const QString database = disk() + QStringLiteral("/tolvane.db");
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(database).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "CREATE TABLE t(x); WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM c WHERE i < 300) INSERT INTO t SELECT i FROM c;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The files as a writer left them, before its close folds the -wal into the database.
    for (const QString &suffix : {QString(), QStringLiteral("-wal")})
        ASSERT_TRUE(QFile::copy(database + suffix, path(QStringLiteral("left")) + suffix));
    sqlite3_close(db);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(database + suffix);
    for (const QString &suffix : {QString(), QStringLiteral("-wal")})
        ASSERT_TRUE(QFile::rename(path(QStringLiteral("left")) + suffix, database + suffix));
    remount(MS_RDONLY);

    m_settings.BaseDirectory = disk() + QLatin1Char('/');
    const Outcome written = backup();
    ASSERT_EQ(written.end, End::Completed) << written.message.toStdString();
    m_settings.BaseDirectory = data() + QLatin1Char('/');
    ASSERT_EQ(restore().end, End::Completed);
    QString value;
    EXPECT_EQ(runTool(QStringLiteral("sqlite3"), {path(QStringLiteral("data/tolvane.db")),
                                                  QStringLiteral("SELECT count(*), sum(x) FROM t;")},
                      &value),
              0);
    EXPECT_EQ(value.trimmed(), QStringLiteral("300|45150"));
}

// A restore whose work folder cannot be made beside the data folder names that folder, not
// the data folder, which is there.
TEST_F(SmallDisk, AWorkFolderThatCannotBeMadeIsNamed)
{
    writeFile(disk() + QStringLiteral("/data/kept.txt"), "kept");
    writeFile(path(QStringLiteral("source/new.txt")), "new");
    QString output;
    ASSERT_EQ(runTool(QStringLiteral("zip"), {QStringLiteral("-qr"), archive(), QStringLiteral(".")},
                      &output, path(QStringLiteral("source"))),
              0)
        << output.toStdString();
    remount(MS_RDONLY);
    m_settings.BaseDirectory = disk() + QStringLiteral("/data/");
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename);
        m_settings.RenameBeforeRestore = rename;
        EXPECT_EQ(restore().message,
                  QStringLiteral("WorkFolderError: ") + disk() + QStringLiteral("/data.restore-part"));
    }
}

} // namespace

} // namespace tolvane::backup::test
