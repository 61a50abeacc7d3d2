#include "scheduler/core/SessionPreload.h"

#include "SchedulerFixture.h"
#include "scheduler/core/SessionRows.h"

#include <QDir>
#include <future>
#include <gtest/gtest.h>
#include <memory>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

// The sessions read ahead at the start are what a load would give, however the tables changed
// between the read and the load: taken when nothing changed, read again from the tables when
// something did, whether before the rows were read or after, while the check ran.
TEST(SessionPreload, GivesWhatTheTablesHoldWhenTheLoadTakesIt)
{
    enum class Write
    {
        None,
        AtOnce,
        OnceRead
    };
    struct Case
    {
        const char *name;
        Write write;
    };
    for (const Case &c : {Case{"nothing changes", Write::None},
                          Case{"a session is added", Write::AtOnce},
                          Case{"a session is added once the rows are read", Write::OnceRead}}) {
        SCOPED_TRACE(c.name);
        const bool writeMeanwhile = c.write != Write::None;
        SchedulerFixture f;
        {
            TdmScheduler dm;
            SessionValues values = sessionValues(QDateTime(QDate(2024, 3, 4), QTime(9, 0)));
            values.recurrence = SessionRecurrence{RecurrencePattern::Daily, true, 3, {}};
            ASSERT_TRUE(dm.CreateSessions(values));
        }
        f.db.exec("PRAGMA ignore_check_constraints = ON");
        f.db.exec("INSERT INTO sched (Start, Caption) VALUES ('2024-03-04 12:00:00.000', 'Judo')");
        f.db.exec("PRAGMA ignore_check_constraints = OFF");

        std::promise<void> read;
        auto preload = std::make_shared<SessionPreload>(
            QDir::current().filePath(QStringLiteral("data")), [&read] { read.set_value(); });
        if (c.write == Write::OnceRead)
            read.get_future().wait();
        if (writeMeanwhile) {
            TSchedItemRec karate;
            karate.Start = QDateTime(QDate(2024, 3, 9), QTime(9, 0));
            karate.Finish = karate.Start.addSecs(3600);
            karate.Caption = QStringLiteral("Karate");
            ASSERT_TRUE(storeNewSession(karate, {}));
        }
        TdmScheduler dm;
        dm.SetPreload(preload);
        const Result<int> loaded = dm.LoadAllSessions();
        ASSERT_TRUE(loaded);
        // A write at once may come before the thread opens the file: then what it read is
        // current, and taken.
        if (c.write != Write::AtOnce) {
            EXPECT_EQ(dm.LoadedReadAhead(), c.write == Write::None);
        }
        EXPECT_EQ(*loaded, 1);
        EXPECT_EQ(dm.SchedServer1().Count(), writeMeanwhile ? 4 : 3);
        EXPECT_EQ(dm.SchedServer1().GetDayItems(QDate(2024, 3, 9)).size(), writeMeanwhile ? 1 : 0);
        EXPECT_EQ(f.count(QStringLiteral("sched")), writeMeanwhile ? 5 : 4);
        // Taken once: a second load of the same preload reads the tables.
        EXPECT_FALSE(preload->take());

        // The lists made with the read are the store's own from then on: a session moved to
        // another day is found there and no longer on its old day, and the series is known.
        TSchedServer &store = dm.SchedServer1();
        EXPECT_EQ(store.NextRecurId(), 2);
        const QList<TSchedItem *> fifth = store.GetDayItems(QDate(2024, 3, 5));
        ASSERT_EQ(fifth.size(), 1);
        fifth.first()->SetFinish(QDateTime(QDate(2024, 3, 10), QTime(11, 0)));
        fifth.first()->SetStart(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
        EXPECT_TRUE(store.GetDayItems(QDate(2024, 3, 5)).isEmpty());
        EXPECT_EQ(store.GetDayItems(QDate(2024, 3, 10)), fifth);
        ASSERT_TRUE(store.DeleteSeries(fifth.first()));
        EXPECT_EQ(store.Count(), writeMeanwhile ? 1 : 0);
    }
}
