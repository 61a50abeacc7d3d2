/*
 * Opens the database a second time on another thread and tests whether that connection knows if
 * what it read is still current. Two promises keep the threads in step: the reader opens and
 * counts, the main thread then acts, and only after that does the reader ask about changes. A read
 * on the main connection must leave the answer true, while a commit or an exchanged file must turn
 * it false. Without a database the connection stays closed and makes no file.
 */
#include "storage/core/ReadingConnection.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace tolvane;

namespace {

// What a reading thread saw: the rows it counted through its own connection, and whether it
// found the database unchanged once the main thread had done its part.
struct Reading
{
    // Stays -1 when the connection did not open or the read failed, so neither looks like an empty
    // table, which gives 0.
    qsizetype rows = -1;
    bool unchanged = false;
};

Reading readBeside(const std::function<void()> &meanwhile)
{
    std::promise<void> opened, done;
    std::future<Reading> seen = std::async(std::launch::async, [&] {
        // Made, used and destroyed inside this thread, because Qt allows a database connection to
        // be used only in the thread that created it.
        const ReadingConnection connection(QDir::current().filePath(QStringLiteral("data")));
        Reading reading;
        if (connection.isOpen()) {
            const Result<QList<Row>> rows =
                Table(tables::clubnames, connection.connection()).rows();
            reading.rows = rows ? rows->size() : -1;
        }
        // Set even when the connection did not open; otherwise the main thread would wait for
        // ever.
        opened.set_value();
        done.get_future().wait();
        reading.unchanged = connection.unchangedSinceOpened();
        return reading;
    });
    opened.get_future().wait();
    meanwhile();
    done.set_value();
    return seen.get();
}

} // namespace

TEST(ReadingConnection, TellsWhetherWhatItReadIsStillCurrent)
{
    struct Case
    {
        const char *name;
        std::function<void(test::TestDatabase &)> meanwhile;
        bool unchanged;
    };
    const QList<Case> cases = {
        {"nothing happens", [](test::TestDatabase &) {}, true},
        {"a read on the main connection", [](test::TestDatabase &db) { db.scalar("SELECT COUNT(*) FROM clubnames"); },
         true},
        {"another connection commits",
         [](test::TestDatabase &db) { db.exec("INSERT INTO clubnames (Clubname) VALUES ('Judo')"); },
         false},
        {"another file is put in its place",
         [](test::TestDatabase &db) {
             // The copy below takes the main file alone, so the row has to be moved there from the
             // write-ahead log first.
             db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
             const QString file = QDir::current().filePath(QStringLiteral("data/tolvane.db"));
             ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".new")));
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QFile::rename(file + QStringLiteral(".new"), file));
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db({QStringLiteral("clubnames.DB")});
        db.exec("INSERT INTO clubnames (Clubname) VALUES ('Karate')");
        const Reading reading = readBeside([&] { c.meanwhile(db); });
        // The reader counts before the main thread acts, so the case that adds Judo gives 1 as
        // well.
        EXPECT_EQ(reading.rows, 1);
        EXPECT_EQ(reading.unchanged, c.unchanged);
        // The main thread's tables still read through the program's own connection.
        EXPECT_TRUE(Table(tables::clubnames).rows());
    }
}

TEST(ReadingConnection, NeverMakesADatabase)
{
    test::TempInstallation installation;
    std::async(std::launch::async, [] {
        const ReadingConnection connection(QDir::current().filePath(QStringLiteral("data")));
        EXPECT_FALSE(connection.isOpen());
        EXPECT_FALSE(connection.unchangedSinceOpened());
    }).wait();
    EXPECT_FALSE(QFile::exists(installation.filePath(QStringLiteral("data/tolvane.db"))));
}
