#include "SchedulerFixture.h"
#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/SchedDateTime.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <time.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// A zone and the hour its clocks skip in spring 2027: London goes from 01:00 to 02:00 on 28
// March, Havana from midnight to 01:00 on 14 March, so that the day itself has no midnight.
struct Zone
{
    const char *name;
    const char *tz;
    QDate day;
    QTime skipped; // the first time the clock does not show
};

// Named in test output by the zone.
[[maybe_unused]] void PrintTo(const Zone &zone, std::ostream *out)
{
    *out << zone.name;
}

const Zone Zones[] = {
    {"London", "Europe/London", QDate(2027, 3, 28), QTime(1, 0)},
    {"Havana", "America/Havana", QDate(2027, 3, 14), QTime(0, 0)},
};

// Every check runs in the zone whatever the machine's zone, with the scheduler's tables.
class ClockChange : public testing::TestWithParam<Zone>
{
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", GetParam().tz);
        tzset();
        // The zone really is in force: the skipped time is no local time.
        ASSERT_FALSE(QDateTime(zone().day, zone().skipped).isValid());
    }
    void TearDown() override
    {
        qputenv("TZ", m_oldZone);
        tzset();
    }

    const Zone &zone() const { return GetParam(); }
    // A time of the gap day, `minutes` after the skipped hour began.
    QTime inGap(int minutes) const { return zone().skipped.addSecs(60 * minutes); }
    QString storedText(const QDate &day, const QTime &time) const
    {
        return wallTime(day, time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }

    // The editor's input for a session of an hour as typed.
    SessionEditorInput typed(const QDate &day, const QTime &start) const
    {
        f.instructor(7, QStringLiteral("Sam"));
        f.group(3, QStringLiteral("Judo"), 7);
        SessionEditorInput input;
        input.startDate = input.endDate = editorDateText(day);
        input.startTime = editorTimeText(start);
        input.endTime = editorTimeText(start.addSecs(3600));
        input.groupKey = 3;
        input.caption = QStringLiteral("Judo");
        input.instructorKey = 7;
        return input;
    }
    TSchedItem *save(const SessionEditorInput &input)
    {
        const Result<SessionValues> values = checkSessionInput(input);
        EXPECT_TRUE(values) << values.failure().text().toStdString();
        if (!values)
            return nullptr;
        const Result<TSchedItem *> made = dm.CreateSessions(*values);
        EXPECT_TRUE(made) << made.failure().text().toStdString();
        return made ? *made : nullptr;
    }

    // What sched and events hold: every start, none missing.
    QStringList storedStarts() const
    {
        QStringList starts;
        QSqlQuery query = f.db.exec(
            "SELECT s.Start, e.ScheduleDT FROM sched s JOIN events e ON e.ScheduleID = s.Id "
            "ORDER BY s.Start");
        while (query.next()) {
            EXPECT_FALSE(query.value(0).isNull());
            EXPECT_EQ(query.value(0), query.value(1));
            starts << query.value(0).toString();
        }
        return starts;
    }

    // A restart: a new store loads the file; every row is shown.
    struct Restarted
    {
        TdmScheduler dm;
        int notShown = -1;
    };
    std::unique_ptr<Restarted> restart() const
    {
        auto restarted = std::make_unique<Restarted>();
        const Result<int> loaded = restarted->dm.LoadAllSessions();
        EXPECT_TRUE(loaded);
        restarted->notShown = loaded ? *loaded : -1;
        return restarted;
    }
    QList<QTime> dayStarts(TSchedServer &server, const QDate &day) const
    {
        QList<QTime> starts;
        for (const TSchedItem *item : server.GetDayItems(day)) {
            EXPECT_EQ(item->Start().date(), day);
            EXPECT_EQ(minutesBetween(item->Start(), item->Finish()), 60);
            starts.append(item->Start().time());
        }
        return starts;
    }

    SchedulerFixture f;
    TdmScheduler dm;
    QByteArray m_oldZone;
};

} // namespace

TEST_P(ClockChange, ASessionTypedInTheGapIsStoredAsTypedAndShownAfterARestart)
{
    ASSERT_TRUE(save(typed(zone().day, inGap(15))));
    EXPECT_EQ(storedStarts(), QStringList{storedText(zone().day, inGap(15))});

    const auto restarted = restart();
    EXPECT_EQ(restarted->notShown, 0);
    EXPECT_EQ(dayStarts(restarted->dm.SchedServer1(), zone().day), QList<QTime>{inGap(15)});
}

TEST_P(ClockChange, ADailySeriesAcrossTheGapKeepsItsTimeOnEveryDay)
{
    SessionEditorInput input = typed(zone().day.addDays(-1), inGap(30));
    input.recurrence = true;
    input.pattern = RecurrencePattern::Daily;
    input.endAfterText = QStringLiteral("3");
    ASSERT_TRUE(save(input));

    QStringList expected;
    for (int day = -1; day <= 1; ++day)
        expected << storedText(zone().day.addDays(day), inGap(30));
    EXPECT_EQ(storedStarts(), expected);
    const auto restarted = restart();
    EXPECT_EQ(restarted->notShown, 0);
    for (int day = -1; day <= 1; ++day)
        EXPECT_EQ(dayStarts(restarted->dm.SchedServer1(), zone().day.addDays(day)),
                  QList<QTime>{inGap(30)});
}

TEST_P(ClockChange, ASessionDraggedOntoTheGapDayKeepsItsTime)
{
    TSchedItem *item = save(typed(zone().day.addDays(7), inGap(30)));
    ASSERT_TRUE(item);
    ItemDrag drag(dmMove, {item});
    drag.moveTo(wallTime(zone().day, inGap(30)));
    ASSERT_TRUE(drag.drop(dm.SchedServer1(), false, item));

    EXPECT_EQ(storedStarts(), QStringList{storedText(zone().day, inGap(30))});
    const auto restarted = restart();
    EXPECT_EQ(dayStarts(restarted->dm.SchedServer1(), zone().day), QList<QTime>{inGap(30)});
    EXPECT_TRUE(restarted->dm.SchedServer1().GetDayItems(zone().day.addDays(7)).isEmpty());
}

// Havana's change day has no midnight at all: its all-day session still starts at it.
TEST_P(ClockChange, AnAllDaySessionOnTheGapDayIsStoredFromItsMidnight)
{
    SessionEditorInput input = typed(zone().day, QTime(0, 0));
    input.allDay = true;
    ASSERT_TRUE(save(input));

    EXPECT_EQ(storedStarts(), QStringList{storedText(zone().day, QTime(0, 0))});
    EXPECT_EQ(f.db.scalar("SELECT Finish FROM sched").toString(),
              storedText(zone().day.addDays(1), QTime(0, 0)));
    const auto restarted = restart();
    EXPECT_EQ(restarted->notShown, 0);
    const QList<TSchedItem *> shown = restarted->dm.SchedServer1().GetDayItems(zone().day);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(hasNoTimeOfDay(shown.first()->Start()));
    EXPECT_TRUE(restarted->dm.SchedServer1().GetDayItems(zone().day.addDays(1)).isEmpty());
}

// A row written in the gap (by hand, or by another program) is shown, and saving it again
// keeps its start.
TEST_P(ClockChange, AStoredRowInTheGapIsShownAndKeepsItsStartWhenSaved)
{
    f.db.exec("INSERT INTO sched (Id, Start, Finish, Caption) VALUES (1, ?, ?, 'Judo')",
              {storedText(zone().day, inGap(45)), storedText(zone().day, inGap(105))});
    f.db.exec("INSERT INTO events (ScheduleID, ScheduleDT) VALUES (1, ?)",
              {storedText(zone().day, inGap(45))});

    const Result<int> loaded = dm.LoadAllSessions();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(*loaded, 0);
    const QList<TSchedItem *> shown = dm.SchedServer1().GetDayItems(zone().day);
    ASSERT_EQ(shown.size(), 1);
    TSchedItemRec renamed = shown.first()->Rec();
    renamed.Caption = QStringLiteral("Karate");
    ASSERT_TRUE(dm.SchedServer1().ChangeItem(*shown.first(), renamed));

    EXPECT_EQ(storedStarts(), QStringList{storedText(zone().day, inGap(45))});
    EXPECT_EQ(dayStarts(restart()->dm.SchedServer1(), zone().day), QList<QTime>{inGap(45)});
}

// Against the clock (reminders, a start already past) a skipped time counts as the clock
// reads it that day: moved forward by the hour skipped.
TEST_P(ClockChange, ATimeInTheGapComesAnHourLaterOnTheClock)
{
    const QDateTime instant = instantOf(wallTime(zone().day, inGap(30)));
    EXPECT_EQ(instant, QDateTime(zone().day, inGap(90)));
    EXPECT_EQ(instantOf(wallTime(zone().day, inGap(90))), instant);
    EXPECT_EQ(instantOf(wallTime(zone().day.addDays(1), inGap(30))),
              QDateTime(zone().day.addDays(1), inGap(30)));
}

INSTANTIATE_TEST_SUITE_P(Zones, ClockChange, testing::ValuesIn(Zones),
                         [](const testing::TestParamInfo<Zone> &info) {
                             return std::string(info.param.name);
                         });
