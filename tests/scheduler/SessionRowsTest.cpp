/*
 * Writes rows straight into a test database, runs loadSessions on an empty store and compares what
 * the store shows with what the table holds. Loading puts a start and finish that are the wrong
 * way round in order for display, leaves out rows whose times cannot be read, and returns how many
 * it left out. The rows in the table stay as they were.
 */
#include "scheduler/core/SessionRows.h"

#include "SchedFixtures.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

TEST(SessionRows, LoadingFillsTheStoreAndShowsBackwardSessionsTheRightWayRound)
{
    tolvane::test::TestDatabase db({QStringLiteral("sched.DB")});
    const QString insert = QStringLiteral(
        "INSERT INTO sched (Start, Finish, Caption, Kind, Description, AlarmPlaySound, "
        "AlarmSoundPath, AlarmAdvance, AlarmEnabled, ImageIndex, RecurInfo, RecurId) "
        "VALUES (?, ?, ?, ?, 'notes', 1, 'bell.wav', 30, 1, 0, ?, ?)");
    // RecurInfo 1 is read back as riRecurrence. The series number 7 makes the next free one 8.
    db.exec(insert, {"2024-03-10 09:00:00.000", "2024-03-10 10:00:00.000", "Judo", 2, 1, 7});
    db.exec(insert, {"2024-03-10 12:00:00.000", "2024-03-10 11:00:00.000", "Karate", 1, 0, 0});

    TSchedServer store;
    // Connected before the load, to count its signals. Two rows give one Notify, not one per row,
    // and the swapped times do not count as an item change.
    QSignalSpy notes(&store, &TSchedServer::Notify);
    QSignalSpy changes(&store, &TSchedServer::OnItemChanged);
    const Result<int> loaded = loadSessions(store);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, 0);
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(changes.count(), 0);

    const QList<TSchedItem *> items = store.GetDayItems(QDate(2024, 3, 10));
    ASSERT_EQ(items.size(), 2);
    const TSchedItem &judo = *items.at(0);
    EXPECT_EQ(judo.Caption(), QStringLiteral("Judo"));
    EXPECT_EQ(judo.Finish(), at(10, 10));
    EXPECT_EQ(judo.Kind(), 2);
    EXPECT_EQ(judo.Description(), QStringLiteral("notes"));
    EXPECT_EQ(judo.AlarmAdvance(), 30);
    EXPECT_TRUE(judo.AlarmEnabled());
    EXPECT_TRUE(judo.AlarmPlaySound());
    EXPECT_EQ(judo.AlarmSoundPath(), QStringLiteral("bell.wav"));
    EXPECT_EQ(judo.RecurInfo(), TSchedItemRecurInfo::riRecurrence);
    EXPECT_EQ(judo.RecurId(), 7);
    EXPECT_GT(judo.Id(), 0);
    EXPECT_EQ(store.NextRecurId(), 8);

    const TSchedItem &karate = *items.at(1);
    EXPECT_EQ(karate.Start(), at(10, 11));
    EXPECT_EQ(karate.Finish(), at(10, 12));
    // Stored the right way round only when the session is saved.
    EXPECT_EQ(
        db.scalar("SELECT Start || ' ' || Finish FROM sched WHERE Caption = 'Karate'").toString(),
        QStringLiteral("2024-03-10 12:00:00.000 2024-03-10 11:00:00.000"));
}

TEST(SessionRows, RowsWithoutReadableTimesStayInTheTableAndAreCounted)
{
    struct Case
    {
        QVariant start;
        QVariant finish;
        bool shown;
    };
    const QVariant none;
    const QVariant noon = QStringLiteral("2026-12-18 12:00:00.000");
    const QVariant eleven = QStringLiteral("2026-12-18 11:00:00.000");
    // Four rows lack a readable time, one of them because its start is not in the stored format.
    // The two backward ones are readable and count as shown, so the load returns 4 and the store
    // holds 2.
    const QList<Case> cases = {
        {noon, none, false},
        {none, noon, false},
        {none, none, false},
        {noon, eleven, true},
        {QStringLiteral("18/12/2026 12:00"), noon, false},
        {QStringLiteral("9999-12-31 00:00:00.000"), eleven, true},
    };
    tolvane::test::TestDatabase db({QStringLiteral("sched.DB")});
    // Rows that an older program or a hand edit left behind, whatever the table allows today.
    db.exec("PRAGMA ignore_check_constraints = ON");
    for (const Case &row : cases)
        db.exec("INSERT INTO sched (Start, Finish, Caption) VALUES (?, ?, 'Judo')",
                {row.start, row.finish});
    db.exec("PRAGMA ignore_check_constraints = OFF");
    const auto stored = [&db] {
        QStringList rows;
        // In SQLite, joining NULL to a text gives NULL. quote() turns it into the word NULL first,
        // so a row with a missing time can still be compared.
        QSqlQuery query = db.exec("SELECT quote(Start) || ' ' || quote(Finish) FROM sched");
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    };
    const QStringList before = stored();

    TSchedServer store;
    const Result<int> loaded = loadSessions(store);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, int(std::count_if(cases.begin(), cases.end(),
                                         [](const Case &row) { return !row.shown; })));
    EXPECT_EQ(store.Count(), cases.size() - *loaded);
    EXPECT_EQ(stored(), before);
    const QList<TSchedItem *> day = store.GetDayItems(QDate(2026, 12, 18));
    // Both backward rows are shown from 11:00, one until noon, one until the last day there is.
    ASSERT_EQ(day.size(), 2);
    // The order of two sessions with the same start is not relied on, so the finishes are
    // collected and looked up.
    QList<QDateTime> finishes;
    for (const TSchedItem *item : day) {
        EXPECT_EQ(item->Start(), QDateTime(QDate(2026, 12, 18), QTime(11, 0)));
        finishes << item->Finish();
    }
    EXPECT_TRUE(finishes.contains(QDateTime(QDate(2026, 12, 18), QTime(12, 0))));
    EXPECT_TRUE(finishes.contains(QDateTime(QDate(9999, 12, 31), QTime(0, 0))));
    // The long session ends at 0:00 on the 31st, so the 30th is the last day it fills; the one
    // ending at noon in 2026 is long over.
    EXPECT_EQ(store.GetDayItems(QDate(9999, 12, 30)).size(), 1);
}

