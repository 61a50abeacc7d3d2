#include "scheduler/core/SessionRows.h"

#include "SchedFixtures.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

TEST(SessionRows, LoadingFillsTheStoreAndPutsBackwardSessionsRight)
{
    tolvane::test::TestDatabase db({QStringLiteral("sched.DB")});
    const QString insert = QStringLiteral(
        "INSERT INTO sched (Start, Finish, Caption, Kind, Description, AlarmPlaySound, "
        "AlarmSoundPath, AlarmAdvance, AlarmEnabled, ImageIndex, RecurInfo, RecurId) "
        "VALUES (?, ?, ?, ?, 'notes', 1, 'bell.wav', 30, 1, 0, ?, ?)");
    db.exec(insert, {"2024-03-10 09:00:00.000", "2024-03-10 10:00:00.000", "Judo", 2, 1, 7});
    db.exec(insert, {"2024-03-10 12:00:00.000", "2024-03-10 11:00:00.000", "Karate", 1, 0, 0});

    TSchedServer store;
    QSignalSpy notes(&store, &TSchedServer::Notify);
    QSignalSpy changes(&store, &TSchedServer::OnItemChanged);
    ASSERT_TRUE(loadSessions(store));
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
    EXPECT_EQ(
        db.scalar("SELECT Start || ' ' || Finish FROM sched WHERE Caption = 'Karate'").toString(),
        QStringLiteral("2024-03-10 11:00:00.000 2024-03-10 12:00:00.000"));
}
