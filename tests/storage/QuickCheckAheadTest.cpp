/*
 * Starts a check of the database in a data folder and then asks whether a given path passed it.
 * Each case makes a fresh one-row database, starts the check, does something to the file and asks
 * twice. The first answer may be true only for the same path with the same file still behind it,
 * and the second must be false whatever the first was.
 */
#include "storage/core/QuickCheckAhead.h"

#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace tolvane;

// Only a pass on the very file the run opens counts, and only once: in every other case the
// run checks the file itself.
TEST(QuickCheckAhead, CountsOnlyAPassOnTheFileItChecked)
{
    // Worked out at each call, not when the cases are listed, so the current folder is read once
    // the case's database exists.
    const auto file = [] { return QDir::current().filePath(QStringLiteral("data/tolvane.db")); };
    struct Case
    {
        const char *name;
        std::function<void()> meanwhile;
        std::function<QString()> asked;
        bool passed;
    };
    const QList<Case> cases = {
        {"the same file", [] {}, file, true},
        {"another file asked about", [] {}, [file] { return file() + QStringLiteral(".other"); },
         false},
        {"another file put in its place",
         [file] {
             // The copy has the same bytes and ends up under the same path, so neither of these
             // gives the exchange away.
             ASSERT_TRUE(QFile::copy(file(), file() + QStringLiteral(".new")));
             ASSERT_TRUE(QFile::remove(file()));
             ASSERT_TRUE(QFile::rename(file() + QStringLiteral(".new"), file()));
         },
         file, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db({QStringLiteral("clubnames.DB")});
        db.exec("INSERT INTO clubnames (Clubname) VALUES ('Karate')");
        // Moves the row from the write-ahead log into the main file, so a copy of that one file is
        // the whole database.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        QuickCheckAhead check(QDir::current().filePath(QStringLiteral("data")));
        c.meanwhile();
        EXPECT_EQ(check.passed(c.asked()), c.passed);
        EXPECT_FALSE(check.passed(file())) << "a second question is never answered";
    }
}

TEST(QuickCheckAhead, AFolderWithoutADatabaseIsNotChecked)
{
    const QTemporaryDir folder;
    QuickCheckAhead check(folder.path());
    EXPECT_FALSE(check.passed(QDir(folder.path()).filePath(QStringLiteral("tolvane.db"))));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("tolvane.db"))))
        << "the check makes no file";
}
