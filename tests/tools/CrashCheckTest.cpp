#include "storage/core/Database.h"
#include "support/TestDatabase.h"
#include "tools/crashcheck/FolderSync.h"
#include "tools/crashcheck/Snapshot.h"
#include "tools/crashcheck/Units.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolvane::test {
namespace {

// The close unit closes the day as the desk does, so its after-state holds what the desk's
// close writes in the same transaction: the session's class bookings, the instructor's fee and
// the session's fees.
TEST(CrashUnits, CloseWritesTheSessionsClassBookingsAndInstructorFee)
{
    TestDatabase db;
    ASSERT_TRUE(crash::prepareUnit(QStringLiteral("close"), QDir::currentPath()));
    ASSERT_TRUE(crash::runUnit(QStringLiteral("close"), QDir::currentPath()));

    const QString session =
        QStringLiteral("(SELECT Id FROM sched WHERE Caption = 'Crash check class')");
    // The hundred bookings of the desk are all marked attended, guests included; of the
    // thirty-five members booked ahead, the five never at the desk and member 11, whose place
    // at the desk is a guest's, stay unattended.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM classbooking WHERE AttendedYN AND ClassBookingID = " +
                        session)
                  .toInt(),
              100);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM classbooking WHERE NOT AttendedYN AND "
                        "ClassBookingID = " +
                        session)
                  .toInt(),
              6);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM classbooking WHERE PersonID = 0").toInt(), 5);
    // Takings: 85 paying at 8, 5 guests at 8, 5 prepaid at 7, 5 owed at 0; half to the
    // instructor, more than the minimum of 25.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT MoneyValue FROM accounts WHERE \"Transaction\" = "
                               "'Fees for: Crash check class'")
                         .toDouble(),
                     755.0);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT MoneyValue FROM accounts WHERE \"Transaction\" = "
                               "'Fees paid to: Crash Check Instructor'")
                         .toDouble(),
                     -377.5);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM guestregister").toInt(), 5);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cashbook").toInt(), 0);
}

// The state compares every value of every row; only a transaction code, drawn at random,
// counts by which rows share it.
TEST(CrashState, EveryValueCounts)
{
    struct Case
    {
        const char *change;
        bool same;
    };
    const Case cases[] = {
        {"UPDATE stock SET StockDescription = 'Belt' WHERE \"Unique\" = 1", false},
        // Swapping two values keeps every count and sum.
        {"UPDATE stock SET Total = 3 - Total", false},
        {"UPDATE stock SET Netcost = NULL WHERE \"Unique\" = 2", false},
        {"UPDATE accounts SET RandomCode = '999999999999' WHERE RandomCode = '111111111111'", true},
        {"UPDATE accounts SET RandomCode = '222222222222'", false},
        {"DELETE FROM accounts WHERE rowid = 2", false},
    };
    for (const Case &c : cases) {
        TestDatabase db({QStringLiteral("stock"), QStringLiteral("accounts")});
        db.exec("INSERT INTO stock (\"Unique\", StockDescription, Total, Netcost) VALUES "
                "(1, 'Gi', 1, 5), (2, 'Mitt', 2, 5)");
        db.exec("INSERT INTO accounts (RandomCode, \"Transaction\", AccountYear, AccountMonth, "
                "AccountDay) VALUES ('111111111111', 'Sale', '2030', '01', '07'), "
                "('222222222222', 'Sale', '2030', '01', '07')");
        const crash::Snapshot before = crash::hashTables(storage::handleOf(database()));
        db.exec(c.change);
        EXPECT_EQ(crash::hashTables(storage::handleOf(database())) == before, c.same) << c.change;
    }
}

// A unit that commits in two transactions what belongs in one: the kills that land between
// them leave a whole database that is neither before nor after the unit, and the check fails.
TEST(CrashCheck, FindsAUnitTornInTwo)
{
    QTemporaryDir work;
    QProcess check;
    check.start(QStringLiteral(CRASHCHECK), {QStringLiteral("-"), work.path(), QStringLiteral("4"),
                                             QStringLiteral("1"), crash::tornUnitName()});
    ASSERT_TRUE(check.waitForFinished(60000));
    const QString line = QString::fromUtf8(check.readAllStandardOutput());
    const QString reasons = QString::fromUtf8(check.readAllStandardError());
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), 1) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" in neither state"))) << line.toStdString();
    EXPECT_TRUE(reasons.contains(QStringLiteral("neither before nor after")))
        << reasons.toStdString();
}

// Putting a trial folder back writes the changed pages and removes what a run added.
TEST(CrashFolders, SyncMakesTheCopyEqualAgain)
{
    QTemporaryDir from, to;
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray pages(3 * 4096 + 100, 'a');
    pages[5000] = 'b';
    write(from.filePath("data/db"), pages);
    write(from.filePath("backup.zip"), "zip");
    ASSERT_TRUE(crash::syncFolder(from.path(), to.path()));
    EXPECT_EQ(read(to.filePath("data/db")), pages);

    QByteArray changed = pages;
    changed[4096 * 3 + 50] = 'c';
    changed[10] = 'c';
    write(to.filePath("data/db"), changed + QByteArray(9000, 'x'));
    write(to.filePath("data/db-wal"), "log");
    write(to.filePath("data.1/db"), "set aside");
    QFile::remove(to.filePath("backup.zip"));
    ASSERT_TRUE(crash::syncFolder(from.path(), to.path()));
    EXPECT_EQ(read(to.filePath("data/db")), pages);
    EXPECT_EQ(read(to.filePath("backup.zip")), "zip");
    EXPECT_FALSE(QFileInfo::exists(to.filePath("data/db-wal")));
    EXPECT_FALSE(QFileInfo::exists(to.filePath("data.1")));
}

} // namespace
} // namespace tolvane::test
