/*
 * Backs up a SQLite database while a separate sqlite3 process keeps committing to it, then deletes
 * the data folder, restores it and lets sqlite3 judge the result. The order carries the proof: the
 * write-ahead log must have grown and the writer must still be running when the backup starts, and
 * the writer is stopped before the folder is removed, so nothing but the archive can supply the
 * rows that are counted at the end.
 */
#include "JobFixture.h"

#include <QProcess>

namespace tolvane::backup::test {

namespace {

QString sqlite(const QString &database, const QString &statement)
{
    QString output;
    EXPECT_EQ(runTool(QStringLiteral("sqlite3"), {database, statement}, &output), 0)
        << output.toStdString();
    return output.trimmed();
}

class LiveDatabase : public JobFixture
{
};

// A program writing the database in a loop while the backup runs: the backup holds one
// consistent state of it, not a torn file, and no -wal or -shm file of its own.
TEST_F(LiveDatabase, ABackupTakenWhileAProgramWritesRestoresToASoundDatabase)
{
    const QString database = path(QStringLiteral("data/tolvane.db"));
    QDir().mkpath(data());
    sqlite(database, QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE t(x BLOB);"));
    QString script = QStringLiteral("PRAGMA journal_mode=WAL;\nPRAGMA synchronous=FULL;\n");
    for (int i = 0; i < 4000; ++i)
        script += QStringLiteral(
            "BEGIN; INSERT INTO t SELECT randomblob(400) FROM (WITH RECURSIVE c(i) AS "
            "(SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 20) SELECT i FROM c); "
            "DELETE FROM t WHERE rowid % 7 = 0; COMMIT;\n");
    QProcess writer;
    writer.start(QStringLiteral("sqlite3"), {database});
    ASSERT_TRUE(writer.waitForStarted());
    writer.write(script.toUtf8());
    writer.closeWriteChannel();
    // A missing -wal file counts as size 0, so the loop also covers the time before the first
    // commit; the state check ends it if the writer exits early.
    while (QFileInfo(database + QStringLiteral("-wal")).size() < 200000 &&
           writer.state() == QProcess::Running)
        writer.waitForReadyRead(20);
    ASSERT_EQ(writer.state(), QProcess::Running) << "the writer ended before the backup";

    const Outcome outcome = backup();
    // Sampled before the kill, so true means that the writer outlasted the whole backup.
    const bool stillWriting = writer.state() == QProcess::Running;
    writer.kill();
    writer.waitForFinished();
    ASSERT_EQ(outcome.end, End::Completed);
    EXPECT_TRUE(stillWriting);

    QString names;
    ASSERT_EQ(runTool(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive()}, &names), 0);
    EXPECT_EQ(names.trimmed(), QStringLiteral("tolvane.db"));

    QDir(data()).removeRecursively();
    ASSERT_EQ(restore().end, End::Completed);
    EXPECT_EQ(sqlite(database, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    EXPECT_GT(sqlite(database, QStringLiteral("SELECT count(*) FROM t;")).toInt(), 0);
}

} // namespace

} // namespace tolvane::backup::test
