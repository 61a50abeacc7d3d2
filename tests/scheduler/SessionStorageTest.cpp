/*
 * Drives the scheduler against a real database and compares what lands in the sched and events
 * tables with what its in-memory store holds. Each test makes the fixture first, then a scheduler
 * on top of it, changes sessions through the editor's calls or through the store's own calls, and
 * reads the rows back with SQL. A session is one sched row plus one events row joined by
 * ScheduleID, so both tables are checked together. Failures are forced with SQL triggers that
 * abort a statement, which shows whether tables and store still agree afterwards.
 */
#include "SchedulerFixture.h"
#include "scheduler/core/TdmScheduler.h"

#include <QSignalSpy>
#include <functional>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// The hour defaults to 18:00, so at(2024, 3, 10) is six in the evening and not midnight; a
// midnight has to be asked for with an explicit 0.
QDateTime at(int year, int month, int day, int hour = 18, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Returns the starts cut to 16 characters, as "2024-03-04 18:00". The stored text is fixed in
// width with the year first, so ordering it as text is ordering it by time.
QStringList storedStarts(const SchedulerFixture &f)
{
    QStringList starts;
    QSqlQuery query = f.db.exec("SELECT Start FROM sched ORDER BY Start");
    while (query.next())
        starts << query.value(0).toString().left(16);
    return starts;
}

} // namespace

TEST(SessionStorage, ANewSessionWritesItsTwoRowsWithTheEditorsRoomAndInstructor)
{
    SchedulerFixture f;
    TdmScheduler dm;
    SessionValues values = sessionValues(at(2024, 3, 10));
    // A room and instructor chosen here have to reach the events row; they come back below as "2
    // 7".
    values.place = {rnHolisticRoom, 7};
    const Result<TSchedItem *> made = dm.CreateSessions(values);
    ASSERT_TRUE(made);
    const int id = (*made)->Id();
    ASSERT_GT(id, 0);
    // Joining the columns into one string checks them in one comparison. In SQL a NULL in any of
    // them makes the whole string NULL, so a missing value fails the test too.
    EXPECT_EQ(
        f.db.scalar("SELECT Caption || ' ' || Start || ' ' || Finish FROM sched WHERE Id = ?", {id})
            .toString(),
        QStringLiteral("Judo 2024-03-10 18:00:00.000 2024-03-10 19:00:00.000"));
    EXPECT_EQ(f.db.scalar("SELECT ScheduleDT || ' ' || ResourceID || ' ' || InstructorID "
                          "FROM events WHERE ScheduleID = ?",
                          {id})
                  .toString(),
              QStringLiteral("2024-03-10 18:00:00.000 2 7"));
    EXPECT_EQ(f.count("sched"), 1);
    EXPECT_EQ(f.count("events"), 1);
}

TEST(SessionStorage, ASeriesIsExpandedIntoSessionsSharingOneNewSeriesNumber)
{
    struct Case
    {
        const char *name;
        QDateTime first;
        SessionRecurrence recurrence;
        QStringList starts;
    };
    // A series ended by a count: the flag is true, n is the number of sessions including the
    // first, and the end date stays unset.
    const auto after = [](RecurrencePattern pattern, int n) {
        return SessionRecurrence{pattern, true, n, {}};
    };
    // A series ended by a date and time: the flag is false and the count of 0 plays no part.
    const auto by = [](RecurrencePattern pattern, const QDateTime &end) {
        return SessionRecurrence{pattern, false, 0, end};
    };
    // The end is compared with its time of day and is inclusive: an end of 1 April 18:00 keeps the
    // fifth weekly start, 17:59 drops it. Months are counted from the first start, not from the
    // previous one: 31 January gives 29 February and then 31 March again, where stepping from the
    // clipped date would give 29 March.
    const QList<Case> cases = {
        {"weekly end by the fifth start",
         at(2024, 3, 4),
         by(RecurrencePattern::Weekly, at(2024, 4, 1)),
         {"2024-03-04 18:00", "2024-03-11 18:00", "2024-03-18 18:00", "2024-03-25 18:00",
          "2024-04-01 18:00"}},
        {"weekly end by just before the fifth start",
         at(2024, 3, 4),
         by(RecurrencePattern::Weekly, at(2024, 4, 1, 17, 59)),
         {"2024-03-04 18:00", "2024-03-11 18:00", "2024-03-18 18:00", "2024-03-25 18:00"}},
        {"daily end by a midnight stops the day before",
         at(2024, 3, 4, 10),
         by(RecurrencePattern::Daily, at(2024, 3, 7, 0)),
         {"2024-03-04 10:00", "2024-03-05 10:00", "2024-03-06 10:00"}},
        {"monthly from the 31st clips to each month's last day",
         at(2024, 1, 31),
         after(RecurrencePattern::Monthly, 4),
         {"2024-01-31 18:00", "2024-02-29 18:00", "2024-03-31 18:00", "2024-04-30 18:00"}},
        {"yearly keeps the date",
         at(2024, 5, 6),
         after(RecurrencePattern::Yearly, 3),
         {"2024-05-06 18:00", "2025-05-06 18:00", "2026-05-06 18:00"}},
        {"yearly from 29 February",
         at(2024, 2, 29),
         after(RecurrencePattern::Yearly, 2),
         {"2024-02-29 18:00", "2025-02-28 18:00"}},
        {"end by more than a day before the start",
         at(2024, 3, 4),
         by(RecurrencePattern::Daily, at(2024, 3, 2)),
         {}},
        {"end after 0", at(2024, 3, 4), after(RecurrencePattern::Daily, 0), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database and scheduler for each case, so that neither rows nor series numbers
        // carry over.
        SchedulerFixture f;
        TdmScheduler dm;
        *dm.SchedServer1().AddItemRec({at(2024, 1, 1),
                                       at(2024, 1, 1, 19),
                                       "Karate",
                                       0,
                                       0,
                                       {},
                                       15,
                                       false,
                                       false,
                                       {},
                                       0,
                                       TSchedItemRecurInfo::riRecurrence,
                                       4});
        // The rows of the seeded session go, but the store still holds it with series number 4.
        // The new series must therefore be numbered 5, and the counts below see nothing but the
        // new rows.
        f.db.exec("DELETE FROM sched");
        f.db.exec("DELETE FROM events");
        SessionValues values = sessionValues(c.first);
        values.recurrence = c.recurrence;
        // A recurrence that yields no session is still a success, as in the last two cases; it
        // just writes nothing.
        ASSERT_TRUE(dm.CreateSessions(values));
        EXPECT_EQ(storedStarts(f), c.starts);
        EXPECT_EQ(f.count("events"), c.starts.size());
        // "1 5 1" reads: one distinct series number, that number is 5, and RecurInfo is 1. With no
        // rows MIN gives NULL, which turns the whole string NULL and so into an empty QString.
        EXPECT_EQ(f.db.scalar("SELECT COUNT(DISTINCT RecurId) || ' ' || MIN(RecurId) || ' ' || "
                              "MIN(RecurInfo) FROM sched")
                      .toString(),
                  c.starts.isEmpty() ? QString() : QStringLiteral("1 5 1"));
        // The join drops a pair whose two dates differ, so a full count proves that each events
        // row carries the start of its own session.
        EXPECT_EQ(f.db.scalar("SELECT COUNT(*) FROM events e JOIN sched s ON s.Id = e.ScheduleID "
                              "AND s.Start = e.ScheduleDT")
                      .toInt(),
                  c.starts.size());
    }
}

TEST(SessionStorage, WeeklyTimesTenIsTenSessionsSevenDaysApart)
{
    SchedulerFixture f;
    TdmScheduler dm;
    SessionValues values = sessionValues(at(2024, 3, 4));
    values.recurrence = SessionRecurrence{RecurrencePattern::Weekly, true, 10, {}};
    // The spy is set up before the series is made: ten sessions must reach the views as a single
    // notification, not as ten.
    QSignalSpy notes(&dm.SchedServer1(), &TSchedServer::Notify);
    ASSERT_TRUE(dm.CreateSessions(values));
    EXPECT_EQ(notes.count(), 1);
    const QStringList starts = storedStarts(f);
    // Stops here on a wrong size, because the loop below indexes up to starts[9].
    ASSERT_EQ(starts.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(starts[i], at(2024, 3, 4).addDays(7 * i).toString("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(f.db.scalar("SELECT COUNT(DISTINCT RecurId) FROM sched").toInt(), 1);
    EXPECT_EQ(f.count("events"), 10);
}

TEST(SessionStorage, AFailedWriteLeavesNoPartOfASeriesInTheTablesOrTheStore)
{
    SchedulerFixture f;
    TdmScheduler dm;
    // The trigger counts the events rows before each insert: with 0, 1 or 2 rows it lets the
    // insert through, with 3 it aborts. Of the five daily sessions the fourth fails, when earlier
    // ones have already been written and have to be rolled back.
    f.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON events WHEN "
              "(SELECT COUNT(*) FROM events) >= 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    SessionValues values = sessionValues(at(2024, 3, 4));
    values.recurrence = SessionRecurrence{RecurrencePattern::Daily, true, 5, {}};
    EXPECT_FALSE(dm.CreateSessions(values));
    EXPECT_EQ(f.count("sched"), 0);
    EXPECT_EQ(f.count("events"), 0);
    // The store must not keep sessions whose rows were rolled back, or a view would show what a
    // restart loses.
    EXPECT_EQ(dm.SchedServer1().Count(), 0);
}

TEST(SessionStorage, ViewChangesKeepTheRoomAndInstructorAndDeletionsTakeBothRows)
{
    SchedulerFixture f;
    TdmScheduler dm;
    SessionValues values = sessionValues(at(2024, 3, 4));
    values.recurrence = SessionRecurrence{RecurrencePattern::Weekly, true, 3, {}};
    const Result<TSchedItem *> first = dm.CreateSessions(values);
    ASSERT_TRUE(first);
    TSchedItem *moved = *first;
    const int id = moved->Id();

    // Moving the session in a view.
    TSchedItemRec move = moved->Rec();
    // Starting from the session's own record means that the times are the sole difference, and the
    // series membership is carried along.
    move.Start = at(2024, 3, 5, 9);
    move.Finish = at(2024, 3, 5, 10);
    ASSERT_TRUE(dm.SchedServer1().ChangeItem(*moved, move));
    EXPECT_EQ(f.db.scalar("SELECT Start FROM sched WHERE Id = ?", {id}).toString(),
              QStringLiteral("2024-03-05 09:00:00.000"));
    // The events row follows the move in ScheduleDT, while room 1 and instructor 7, given at
    // creation, are kept although the change came from a view and not from the editor.
    EXPECT_EQ(f.db.scalar("SELECT ScheduleDT || ' ' || ResourceID || ' ' || InstructorID "
                          "FROM events WHERE ScheduleID = ?",
                          {id})
                  .toString(),
              QStringLiteral("2024-03-05 09:00:00.000 1 7"));

    // A copy dropped in a view has no room and no instructor.
    TSchedItemRec copy;
    // A record built from nothing belongs to no series, which is why deleting the series further
    // down spares this session.
    copy.Start = at(2024, 3, 6, 9);
    copy.Finish = at(2024, 3, 6, 10);
    copy.Caption = QStringLiteral("Judo");
    const Result<TSchedItem *> copied = dm.SchedServer1().AddItemRec(copy);
    ASSERT_TRUE(copied);
    const int copyId = (*copied)->Id();
    EXPECT_EQ(f.db.scalar("SELECT ResourceID || ' ' || InstructorID FROM events "
                          "WHERE ScheduleID = ?",
                          {copyId})
                  .toString(),
              QStringLiteral("0 0"));

    // The whole series of 3 takes its 6 rows; the copy stays.
    ASSERT_TRUE(dm.SchedServer1().DeleteSeries(moved));
    EXPECT_EQ(f.count("sched"), 1);
    EXPECT_EQ(f.count("events"), 1);
    // Counting alone would not tell which session survived; the remaining events row must be the
    // copy's.
    EXPECT_EQ(f.db.scalar("SELECT ScheduleID FROM events").toInt(), copyId);
}

TEST(SessionStorage, TheEditorsChangesAreStoredEvenWhenNoValueOfTheSessionChanged)
{
    SchedulerFixture f;
    TdmScheduler dm;
    SessionValues values = sessionValues(at(2024, 3, 4));
    values.recurrence = SessionRecurrence{RecurrencePattern::Daily, true, 3, {}};
    const Result<TSchedItem *> first = dm.CreateSessions(values);
    ASSERT_TRUE(first);
    const int id = (*first)->Id();
    // Rows of the other two occurrences, with the edited one left out, to compare with after the
    // edits.
    const QStringList others = f.allSessionRows(id);

    // Only the instructor: both rows are written, the instructor changes.
    SessionValues changed = sessionValues(at(2024, 3, 4));
    changed.place = {rnMainHall, 9};
    // Caption and times equal what is stored, so a save that stopped at an unchanged session would
    // lose the new instructor. The values carry no recurrence either, yet that must not take the
    // session out of its series.
    ASSERT_TRUE(dm.ApplySession(**first, changed));
    EXPECT_EQ(f.db.scalar("SELECT InstructorID FROM events WHERE ScheduleID = ?", {id}).toInt(), 9);

    // Editing an occurrence keeps its series and leaves the others alone.
    changed.caption = QStringLiteral("Karate");
    changed.start = at(2024, 3, 4, 20);
    changed.finish = at(2024, 3, 4, 21);
    ASSERT_TRUE(dm.ApplySession(**first, changed));
    EXPECT_EQ(f.allSessionRows(id), others);
    // Caption changed, RecurInfo and RecurId as they were: the occurrence is still part of series
    // 1.
    EXPECT_EQ(f.db.scalar("SELECT Caption || ' ' || RecurInfo || ' ' || RecurId FROM sched "
                          "WHERE Id = ?",
                          {id})
                  .toString(),
              QStringLiteral("Karate 1 1"));
}

TEST(SessionStorage, LoadingWritesNothing)
{
    SchedulerFixture f;
    {
        // This scheduler is gone at the end of the block, so the one made after it starts with an
        // empty store and can get its two sessions from the tables alone.
        TdmScheduler dm;
        SessionValues values = sessionValues(at(2024, 3, 4));
        values.recurrence = SessionRecurrence{RecurrencePattern::Daily, true, 2, {}};
        ASSERT_TRUE(dm.CreateSessions(values));
    }
    // Taken before the load, so that any row that loading adds, drops or rewrites shows up as a
    // difference.
    const QStringList before = f.allSessionRows();
    TdmScheduler dm;
    ASSERT_TRUE(dm.LoadAllSessions());
    EXPECT_EQ(dm.SchedServer1().Count(), 2);
    EXPECT_EQ(f.allSessionRows(), before);
}

TEST(SessionStorage, AFailedWriteLeavesTheStoreAsItWas)
{
    struct Case
    {
        const char *name;
        const char *refused; // the statement the trigger refuses
        // One way of changing the store, given the scheduler and its single session. The result
        // carries no value, so calls that return an item have to drop it with result().
        std::function<Result<>(TdmScheduler &, TSchedItem &)> change;
    };
    // The session's record with other times, leaving the caption and the rest as they are.
    const auto withTimes = [](const TSchedItem &judo, const QDateTime &start,
                              const QDateTime &finish) {
        TSchedItemRec rec = judo.Rec();
        rec.Start = start;
        rec.Finish = finish;
        return rec;
    };
    const QList<Case> cases = {
        {"the editor's save", "UPDATE",
         [](TdmScheduler &dm, TSchedItem &judo) {
             return dm.ApplySession(judo, sessionValues(at(2024, 3, 5, 9), 90, "Karate"));
         }},
        {"a move in a view", "UPDATE",
         [&](TdmScheduler &dm, TSchedItem &judo) {
             return dm.SchedServer1().ChangeItem(
                 judo, withTimes(judo, at(2024, 3, 4, 17), at(2024, 3, 4, 18)));
         }},
        {"a caption typed in a view", "UPDATE",
         [](TdmScheduler &dm, TSchedItem &judo) {
             TSchedItemRec rec = judo.Rec();
             rec.Caption = QStringLiteral("Karate");
             return dm.SchedServer1().ChangeItem(judo, rec);
         }},
        {"a copy dropped in a view", "INSERT",
         [&](TdmScheduler &dm, TSchedItem &judo) {
             return dm.SchedServer1()
                 .AddItemRec(withTimes(judo, at(2024, 3, 6), at(2024, 3, 6, 19)))
                 .result();
         }},
        {"a deletion in a view", "DELETE",
         [](TdmScheduler &dm, TSchedItem &judo) { return dm.SchedServer1().FreeItem(&judo); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchedulerFixture f;
        TdmScheduler dm;
        const Result<TSchedItem *> made = dm.CreateSessions(sessionValues(at(2024, 3, 4)));
        ASSERT_TRUE(made);
        TSchedItem &judo = **made;
        const QStringList rows = f.allSessionRows();
        // Installed after the session has been created, since the "INSERT" case would otherwise
        // refuse the set-up itself.
        f.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON sched BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END")
                      .arg(QLatin1StringView(c.refused)));
        // Listening begins after the creation has been announced, so any notification counted
        // belongs to the refused change.
        QSignalSpy notes(&dm.SchedServer1(), &TSchedServer::Notify);

        // The reference to judo has to stay valid through this call, even for the deletion: a
        // refused deletion must not free the item.
        EXPECT_FALSE(c.change(dm, judo));
        EXPECT_EQ(notes.count(), 0);
        EXPECT_EQ(f.allSessionRows(), rows);
        ASSERT_EQ(dm.SchedServer1().Count(), 1);
        EXPECT_EQ(judo.Start(), at(2024, 3, 4));
        EXPECT_EQ(judo.Finish(), at(2024, 3, 4, 19));
        EXPECT_EQ(judo.Caption(), QStringLiteral("Judo"));
        // The day list is checked besides the item's fields, since a change undone in the item
        // alone could leave it listed on the wrong day or not at all.
        EXPECT_EQ(dm.SchedServer1().GetDayItems(QDate(2024, 3, 4)),
                  QList<TSchedItem *>{&judo});
    }
}

// A long series is written and deleted in one transaction, told as it goes; Cancel writes or
// deletes nothing of it.
TEST(SessionStorage, ACancelledSeriesWritesOrDeletesNothing)
{
    SchedulerFixture f;
    TdmScheduler dm;
    SessionValues values = sessionValues(at(2024, 3, 10));
    values.recurrence = SessionRecurrence{RecurrencePattern::Daily, true, 2500, {}};
    QList<int> told;
    // The callback gets the number written so far and the total; returning false cancels. It is
    // asked at 0, 1000 and 2000, and the answer at 2000 is false, so 2000 sessions are taken back.
    const Result<TSchedItem *> cancelled = dm.CreateSessions(values, [&](int written, int count) {
        EXPECT_EQ(count, 2500);
        told.append(written);
        return written < 2000;
    });
    // Cancelling is not a failure: the result is a success that holds a null item. Callers have to
    // check both before using the item.
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(*cancelled, nullptr);
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(told, (QList<int>{0, 1000, 2000}));
    EXPECT_EQ(f.count("sched"), 0);
    EXPECT_EQ(f.count("events"), 0);
    EXPECT_EQ(dm.SchedServer1().Count(), 0);

    const Result<TSchedItem *> made = dm.CreateSessions(values, [](int, int) { return true; });
    ASSERT_TRUE(made && *made);
    EXPECT_EQ(f.count("sched"), 2500);
    EXPECT_EQ(dm.SchedServer1().Count(), 2500);

    // Its deletion the same: cancelled, every occurrence stays, in the tables and the store.
    const Result<bool> kept =
        dm.SchedServer1().DeleteSeries(*made, [](int done, int) { return done < 1000; });
    ASSERT_TRUE(kept);
    // Again a success, whose value false says that the deletion was cancelled.
    EXPECT_FALSE(*kept);
    EXPECT_EQ(f.count("sched"), 2500);
    EXPECT_EQ(f.count("events"), 2500);
    EXPECT_EQ(dm.SchedServer1().Count(), 2500);
    // The same item can be passed again because the cancelled deletion freed nothing.
    const Result<bool> deleted = dm.SchedServer1().DeleteSeries(*made, [](int, int) { return true; });
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(*deleted);
    EXPECT_EQ(f.count("sched"), 0);
    EXPECT_EQ(dm.SchedServer1().Count(), 0);
}
