#include "JobFixture.h"

#include "backup/core/BackupJob.h"
#include "backup/core/RestoreFolders.h"

#include <QDirIterator>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane::backup::test {

namespace {

// Runs `work` in a child process that `kill` ends at once, as SIGKILL would: no destructor,
// no clean-up. True when the child was ended by `kill` rather than by finishing its work.
bool runKilled(const std::function<void(const std::function<void()> &kill)> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work([] { ::_exit(9); });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class Kill : public JobFixture
{
protected:
    // The data folder's database, made by the sqlite3 shell with the given statements.
    QString makeDatabase(const QString &statements)
    {
        const QString database = path(QStringLiteral("data/tolvane.db"));
        QDir().mkpath(data());
        EXPECT_EQ(runTool(QStringLiteral("sqlite3"), {database, statements}), 0);
        return database;
    }

    JobContext context(std::function<bool(int)> progress)
    {
        return {m_settings, archive(), m_password, QStringLiteral("caption"), m_fixed,
                std::move(progress)};
    }
};

// The old files, the ones the archive brings and a file only the data folder has; the
// restored folder keeps that one, as a restore over the folder does.
TEST_F(Kill, ARestoreOverTheFolderKilledAtEveryStepEndsWhollyOldOrWhollyRestored)
{
    const QMap<QString, QByteArray> old = {{QStringLiteral("a.txt"), "old a"},
                                           {QStringLiteral("sub/b.txt"), "old b"},
                                           {QStringLiteral("own.txt"), "own"}};
    const QMap<QString, QByteArray> incoming = {{QStringLiteral("a.txt"), "new a"},
                                                {QStringLiteral("sub/b.txt"), "new b"},
                                                {QStringLiteral("sub/c.txt"), "new c"}};
    QMap<QString, QByteArray> restored = incoming;
    restored.insert(QStringLiteral("own.txt"), "own");
    m_settings.RenameBeforeRestore = false;
    bool sawOld = false;
    bool sawRestored = false;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        QDir(data()).removeRecursively();
        for (auto it = old.begin(); it != old.end(); ++it)
            writeFile(data() + QLatin1Char('/') + it.key(), it.value());
        for (auto it = incoming.begin(); it != incoming.end(); ++it)
            writeFile(readyFolder(data()) + QLatin1Char('/') + it.key(), it.value());
        const bool killed = runKilled([&](const std::function<void()> &kill) {
            int steps = 0;
            const Result<> replaced = replaceFiles(data(), [&] {
                if (++steps == step)
                    kill();
            });
            if (!replaced)
                ::_exit(1);
        });
        // The next start of the tool.
        EXPECT_TRUE(finishInterruptedRestore(data()).ok());
        const QMap<QString, QByteArray> tree = folderTree(data());
        EXPECT_TRUE(tree == old || tree == restored);
        sawOld = sawOld || tree == old;
        sawRestored = sawRestored || tree == restored;
        EXPECT_EQ(entriesOf(m_dir.path()), QStringList({QStringLiteral("data")}));
        if (!killed)
            break;
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawRestored);
}

TEST_F(Kill, AKilledBackupLeavesThePreviousArchiveAndTheNextRunRemovesItsLeftovers)
{
    makeDatabase(QStringLiteral("CREATE TABLE t(x BLOB); INSERT INTO t "
                                "SELECT randomblob(1000) FROM generate_series(1, 3000);"));
    fillData();
    writeFile(archive(), "the previous archive");
    m_settings.FileOverwriteCheck = false;
    // Killed while the database is copied, and while the archive is written.
    for (const int gauge : {1, 60}) {
        SCOPED_TRACE(gauge);
        EXPECT_TRUE(runKilled([&](const std::function<void()> &kill) {
            (void)runBackup(context([&](int at) {
                if (at >= gauge)
                    kill();
                return true;
            }));
        }));
        QFile previous(archive());
        ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
        EXPECT_EQ(previous.readAll(), "the previous archive");
        EXPECT_GT(entriesOf(m_dir.path()).size(), 2) << "nothing was left to remove";
    }
    ASSERT_EQ(backup().end, End::Completed);
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
    EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive()}), 0);
}

// A -wal file the archive does not hold, whose commits drop a table: laid over the restored
// database, it would show the old state.
TEST_F(Kill, ARestoreOverTheFolderRemovesAStaleJournal)
{
    const QString database = makeDatabase(
        QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE a(x); CREATE TABLE b(x); "
                       "CREATE TABLE c(x);"));
    m_settings.FileOverwriteCheck = false;
    ASSERT_EQ(backup().end, End::Completed);

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(database).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; DROP TABLE b; DROP TABLE c;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    QFile::remove(path(QStringLiteral("stale-wal")));
    ASSERT_TRUE(QFile::copy(database + QStringLiteral("-wal"), path(QStringLiteral("stale-wal"))));
    sqlite3_close(db);
    QFile::remove(database + QStringLiteral("-wal"));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("stale-wal")), database + QStringLiteral("-wal")));

    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename);
        m_settings.RenameBeforeRestore = rename;
        ASSERT_EQ(restore().end, End::Completed);
        QString tables;
        EXPECT_EQ(runTool(QStringLiteral("sqlite3"),
                          {database, QStringLiteral("SELECT group_concat(name) FROM sqlite_schema;")},
                          &tables),
                  0);
        EXPECT_EQ(tables.trimmed(), QStringLiteral("a,b,c"));
    }
}

// A writer killed mid-transaction leaves a hot rollback journal beside the database: laid over
// the restored database, its first open would roll the old pages into it.
TEST_F(Kill, AHotJournalLeavesWithTheDatabaseARestoreReplaces)
{
    const QString database = makeDatabase(QStringLiteral(
        "CREATE TABLE t(x); WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
        "WHERE i < 50) INSERT INTO t SELECT i FROM c;"));
    m_settings.FileOverwriteCheck = false;
    m_settings.RenameBeforeRestore = false;
    ASSERT_EQ(backup().end, End::Completed);
    makeDatabase(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
                                "WHERE i < 2000) INSERT INTO t SELECT randomblob(300) FROM c;"));
    EXPECT_TRUE(runKilled([&](const std::function<void()> &kill) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(database).constData(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE t SET x = zeroblob(300);", nullptr,
                     nullptr, nullptr);
        kill();
    }));
    ASSERT_GT(QFileInfo(database + QStringLiteral("-journal")).size(), 0);

    ASSERT_EQ(restore().end, End::Completed);
    EXPECT_FALSE(QFileInfo::exists(database + QStringLiteral("-journal")));
    QString rows;
    EXPECT_EQ(runTool(QStringLiteral("sqlite3"),
                      {database, QStringLiteral("PRAGMA integrity_check; SELECT count(*) FROM t;")},
                      &rows),
              0);
    EXPECT_EQ(rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("ok"), QStringLiteral("50")}));
}

// A move that fails with a move back that fails too, during the restore and again at the next
// start: no file is lost, each failure names the file and where it is, and the next start
// that can move it finishes the job.
TEST_F(Kill, AFileThatCannotBeMovedBackIsKeptAndNamed)
{
    const QMap<QString, QByteArray> old = {{QStringLiteral("a.txt"), "old a"},
                                           {QStringLiteral("sub/b.txt"), "old b"}};
    for (auto it = old.begin(); it != old.end(); ++it) {
        writeFile(data() + QLatin1Char('/') + it.key(), it.value());
        writeFile(readyFolder(data()) + QLatin1Char('/') + it.key(), "new");
    }
    const QString setAside = oldFilesFolder(data());
    bool blocked = false;
    // After the first file is out: a folder stands where the second goes and where the first
    // would come back.
    const Result<> replaced = replaceFiles(data(), [&] {
        if (std::exchange(blocked, true))
            return;
        QDir().mkpath(setAside + QStringLiteral("/sub/b.txt"));
        QDir().mkpath(data() + QStringLiteral("/a.txt"));
    });
    ASSERT_FALSE(replaced.ok());
    const QString kept = setAside + QStringLiteral("/a.txt");
    EXPECT_TRUE(replaced.failure().text().contains(kept)) << replaced.failure().text().toStdString();
    EXPECT_EQ(folderTree(setAside), (QMap<QString, QByteArray>{{QStringLiteral("a.txt"), "old a"}}));

    const Result<> stillBlocked = finishInterruptedRestore(data());
    ASSERT_FALSE(stillBlocked.ok());
    EXPECT_TRUE(stillBlocked.failure().text().contains(kept));
    EXPECT_EQ(folderTree(setAside), (QMap<QString, QByteArray>{{QStringLiteral("a.txt"), "old a"}}));
    ASSERT_TRUE(QDir(data()).rmdir(QStringLiteral("a.txt")));
    EXPECT_TRUE(finishInterruptedRestore(data()).ok());
    EXPECT_EQ(folderTree(data()), old);
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList({QStringLiteral("data")}));

    // Cut off after the turning point, with a restored file that cannot move in: the files it
    // replaces stay too.
    writeFile(replacedFilesFolder(data()) + QStringLiteral("/sub/b.txt"), "old b");
    writeFile(readyFolder(data()) + QStringLiteral("/sub/b.txt"), "new b");
    QFile::remove(data() + QStringLiteral("/sub/b.txt"));
    QDir().mkpath(data() + QStringLiteral("/sub/b.txt"));
    const Result<> forward = finishInterruptedRestore(data());
    ASSERT_FALSE(forward.ok());
    EXPECT_TRUE(forward.failure().text().contains(readyFolder(data()) + QStringLiteral("/sub/b.txt")));
    EXPECT_EQ(folderTree(replacedFilesFolder(data())).value(QStringLiteral("sub/b.txt")), "old b");
    ASSERT_TRUE(QDir(data()).rmdir(QStringLiteral("sub/b.txt")));
    EXPECT_TRUE(finishInterruptedRestore(data()).ok());
    EXPECT_EQ(folderTree(data()).value(QStringLiteral("sub/b.txt")), "new b");
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList({QStringLiteral("data")}));
}

// The gauge moves while a large database is copied and written, and a cancel is acted on
// at the next progress event: no further event comes and the previous archive stays.
TEST_F(Kill, ACancelDuringALargeBackupIsActedOnAtTheNextProgressEvent)
{
    const QString database = makeDatabase(
        QStringLiteral("CREATE TABLE t(x BLOB); INSERT INTO t "
                       "SELECT zeroblob(100000) FROM generate_series(1, 1000);"));
    ASSERT_GE(QFileInfo(database).size(), 100'000'000);
    writeFile(archive(), "the previous archive");
    m_settings.FileOverwriteCheck = false;
    for (const int cancelAt : {10, 70}) {
        SCOPED_TRACE(cancelAt);
        QList<int> seen;
        bool cancelled = false;
        int afterCancel = 0;
        const Outcome outcome = backup(m_fixed, [&](int gauge) {
            afterCancel += cancelled;
            seen.append(gauge);
            cancelled = cancelled || gauge >= cancelAt;
            return !cancelled;
        });
        EXPECT_EQ(outcome.end, End::Cancelled);
        EXPECT_EQ(afterCancel, 0);
        EXPECT_GE(seen.last(), cancelAt);
        EXPECT_LT(seen.last(), cancelAt + 5) << "the gauge jumped past the cancel";
        QFile previous(archive());
        ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
        EXPECT_EQ(previous.readAll(), "the previous archive");
        EXPECT_EQ(entriesOf(m_dir.path()), QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
    }
}

} // namespace

} // namespace tolvane::backup::test
