/*
 * Exercises the in-memory session store by itself, without a database. Sessions are added from
 * records and then looked up by day or by range, changed through their setters, and removed
 * singly, as a series or all at once, while signal spies count what the store announces. The
 * lookups depend on day lists that must follow each change of times. Updates can be nested, which
 * holds back notifications and the freeing of items until the outermost one ends. Reminders run
 * against a fixed clock.
 */
#include "SchedFixtures.h"
#include "platform/core/Clock.h"
#include "scheduler/core/SchedDateTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// Keeps the order of the items, so comparing captions checks the sorting as well as the contents.
QStringList captions(const QList<TSchedItem *> &items)
{
    QStringList texts;
    for (const TSchedItem *item : items)
        texts << item->Caption();
    return texts;
}

} // namespace

TEST(TSchedServer, DayIndexListsAnItemOnTheDaysItTouches)
{
    struct Case
    {
        const char *name;
        QDateTime start;
        QDateTime finish;
        QList<int> days; // the days of March 9 to 12 that list it
    };
    // A day is touched if some of the session lies in it, and the finish itself does not count:
    // 22:00 to midnight belongs to the 10th alone. A session of no length is listed at noon but
    // not at midnight. The last two cases reach far beyond the four days looked at, one before
    // them and one after.
    const QList<Case> cases = {
        {"ends at midnight", at(10, 22), at(11, 0), {10}},
        {"runs past midnight", at(10, 22), at(11, 0, 30), {10, 11}},
        {"zero length at midnight", at(10, 0), at(10, 0), {}},
        {"zero length at noon", at(10, 12), at(10, 12), {10}},
        {"whole days", at(9, 0), at(12, 0), {9, 10, 11}},
        {"months long", QDateTime(QDate(2023, 12, 1), QTime(9, 0)), at(12, 0), {9, 10, 11}},
        {"ends in 9999", at(11, 18), QDateTime(QDate(9999, 12, 31), QTime(0, 0)), {11, 12}},
    };
    for (const Case &c : cases) {
        TSchedServer store;
        TSchedItemRec rec;
        rec.Start = c.start;
        rec.Finish = c.finish;
        *store.AddItemRec(rec);
        QList<int> listed;
        for (int day = 9; day <= 12; ++day)
            if (store.HasDayItems(QDate(2024, 3, day)))
                listed << day;
        EXPECT_EQ(listed, c.days) << c.name;
        // A session listed on several days must still come back from a range once, and one listed
        // on no day must not come back at all.
        EXPECT_EQ(store.GetRangeItems(QDate(2024, 3, 1), QDate(2024, 4, 1)).size(),
                  c.days.isEmpty() ? 0 : 1)
            << c.name;
    }
}

// Ordinary sessions are found through the day lists, a long one by its times: either way a
// session starting on the day the range ends before is not in it.
TEST(TSchedServer, ARangeTakesItsFirstDayButNotTheDayItEndsBefore)
{
    TSchedServer store;
    for (int day = 9; day <= 12; ++day)
        *store.AddItemRec(session(day, 18, 0, 60, QString::number(day)));
    // Made with no length and then stretched to two years, so that it is long enough to be looked
    // up by its times.
    TSchedItemRec longOne = session(13, 9, 0, 0, QStringLiteral("long"));
    longOne.Finish = QDateTime(QDate(2026, 3, 13), QTime(10, 0));
    *store.AddItemRec(longOne);
    // The end day is exclusive: 12 to 13 March leaves out the long session that starts on the 13th
    // at 9:00, and a range from a day to itself is empty. The 2025 range contains neither end of
    // the long session and still finds it, because it overlaps.
    const struct
    {
        QDate from;
        QDate to;
        QStringList captions;
    } cases[] = {
        {QDate(2024, 3, 10), QDate(2024, 3, 12), {"10", "11"}},
        {QDate(2024, 3, 12), QDate(2024, 3, 13), {"12"}},
        {QDate(2024, 3, 11), QDate(2024, 3, 11), {}},
        {QDate(2024, 3, 13), QDate(2024, 3, 14), {"long"}},
        {QDate(2025, 3, 13), QDate(2025, 3, 14), {"long"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(captions(store.GetRangeItems(c.from, c.to)), c.captions)
            << c.from.toString().toStdString();
}

TEST(TSchedServer, ChangingTimesKeepsDayListsInOrder)
{
    TSchedServer store;
    TSchedItem *late = *store.AddItemRec(session(10, 15, 0, 60, QStringLiteral("late")));
    *store.AddItemRec(session(10, 12, 0, 60, QStringLiteral("noon")));
    // From 22:00 for 120 minutes, so it ends exactly at midnight and is not on the 10th yet.
    TSchedItem *night = *store.AddItemRec(session(9, 22, 0, 120, QStringLiteral("night")));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))), QStringList({"noon", "late"}));

    // From 15:00 to 9:00, which puts it ahead of the session at 12:00; the list has to be sorted
    // anew when a start changes.
    late->SetStart(at(10, 9));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))), QStringList({"late", "noon"}));

    // The finish moves from midnight to 10:00 of the next day: the item appears on that day.
    night->SetFinish(at(10, 10));
    // It comes first on the 10th because it is ordered by its real start, 22:00 the evening
    // before.
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))),
              QStringList({"night", "late", "noon"}));
    // Back to midnight: the item must leave the 10th and stay on the 9th, where it starts.
    night->SetFinish(at(10, 0));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))), QStringList({"late", "noon"}));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 9))), QStringList({"night"}));
}

TEST(TSchedServer, ALongSessionIsFoundByItsTimesAndInTimeOrder)
{
    TSchedServer store;
    *store.AddItemRec(session(10, 12, 0, 60, QStringLiteral("noon")));
    TSchedItemRec rec = session(10, 9, 0, 0, QStringLiteral("long"));
    // 182 years: an entry for each day would mean some 66,000 of them for one session.
    rec.Finish = QDateTime(QDate(2206, 3, 10), QTime(10, 0));
    TSchedItem *longOne = *store.AddItemRec(rec);
    // Items found by their times are merged with the day list in order of start: 9:00 before
    // 12:00.
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))), QStringList({"long", "noon"}));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2206, 3, 10))), QStringList({"long"}));
    EXPECT_FALSE(store.HasDayItems(QDate(2206, 3, 11)));
    EXPECT_EQ(captions(store.GetRangeItems(QDate(2100, 1, 1), QDate(2100, 1, 2))),
              QStringList({"long"}));

    // Shortened to an ordinary session and lengthened again, it is listed where it now is.
    longOne->SetFinish(at(11, 0));
    // Once shortened it must no longer be found by its old times.
    EXPECT_FALSE(store.HasDayItems(QDate(2100, 1, 1)));
    EXPECT_EQ(captions(store.GetDayItems(QDate(2024, 3, 10))), QStringList({"long", "noon"}));
    // Moving the start leaves the finish alone, so the session now runs from 1 December 9:00 to 11
    // March 0:00 and is long again.
    longOne->SetStart(QDateTime(QDate(2023, 12, 1), QTime(9, 0)));
    EXPECT_EQ(captions(store.GetRangeItems(QDate(2024, 1, 1), QDate(2024, 1, 2))),
              QStringList({"long"}));
    // It ends at midnight: the 11th does not list it, a range from the 11th does not find it.
    EXPECT_TRUE(store.GetRangeItems(QDate(2024, 3, 11), QDate(2024, 4, 1)).isEmpty());
    EXPECT_EQ(captions(store.GetRangeItems(QDate(2024, 3, 10), QDate(2024, 3, 11))),
              QStringList({"long", "noon"}));
    ASSERT_TRUE(store.FreeItem(longOne));
    EXPECT_FALSE(store.HasDayItems(QDate(2024, 1, 1)));
}

TEST(TSchedServer, UpdatesSendOneNotificationAndEveryItemEvent)
{
    TSchedServer store;
    QSignalSpy notes(&store, &TSchedServer::Notify);
    QSignalSpy adds(&store, &TSchedServer::OnItemAdd);
    QSignalSpy deletes(&store, &TSchedServer::OnItemDelete);
    QSignalSpy changes(&store, &TSchedServer::OnItemChanged);

    // Updates nest: the notification waits for the EndUpdate that matches the first BeginUpdate,
    // so the inner one sends nothing.
    store.BeginUpdate();
    store.BeginUpdate();
    // Spreads 50 sessions over 28 days: the 1st to the 22nd get two each, the 23rd to the 28th
    // one.
    for (int i = 0; i < 50; ++i)
        *store.AddItemRec(session(1 + i % 28, 9, 0, 60));
    store.EndUpdate();
    EXPECT_EQ(notes.count(), 0);
    store.EndUpdate();
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes.at(0).at(0).toInt(), int(ncItemsChanged));
    // Item events are not held back or merged by an update; there is one for each session added.
    EXPECT_EQ(adds.count(), 50);
    EXPECT_EQ(deletes.count(), 0);

    // An item added again is reported gone, then added, and is listed once.
    TSchedItem *item = store.GetDayItems(QDate(2024, 3, 1)).first();
    adds.clear();
    ASSERT_TRUE(store.AddItem(item));
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(adds.count(), 1);
    EXPECT_EQ(store.Count(), 50);
    EXPECT_EQ(store.GetDayItems(QDate(2024, 3, 1)).count(item), 1);

    // A setter that changes nothing raises nothing; the sound settings raise nothing.
    changes.clear();
    item->SetCaption(item->Caption());
    item->SetAlarmPlaySound(true);
    item->SetAlarmSoundPath(QStringLiteral("reminder.wav"));
    EXPECT_EQ(changes.count(), 0);
    // A real change of a value raises the event once.
    item->SetKind(3);
    EXPECT_EQ(changes.count(), 1);

    // An item freed by its owner leaves the store first.
    deletes.clear();
    // Deleting the item directly has to take it out of the store too, or the lists would keep a
    // dangling pointer.
    delete item;
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(store.Count(), 49);

    notes.clear();
    store.ClearItems();
    QList<int> codes;
    for (const QList<QVariant> &note : std::as_const(notes))
        codes << note.at(0).toInt();
    // Clearing reports each of the 49 remaining items as deleted and then ends with one code for
    // the whole.
    EXPECT_EQ(codes.count(ncItemDeleted), 49);
    EXPECT_EQ(codes.count(ncItemsChanged), 0);
    EXPECT_EQ(codes.last(), int(ncItemsCleared));
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store.HasDayItems(QDate(2024, 3, 1)));
}

TEST(TSchedServer, SeriesNumbersAndSeriesDeletion)
{
    TSchedServer store;
    // The next number is one above the highest in the store, and 1 if no session has a series.
    EXPECT_EQ(store.NextRecurId(), 1);
    *store.AddItemRec(session(1, 9, 0, 60));
    EXPECT_EQ(store.NextRecurId(), 1);

    QList<TSchedItem *> seven;
    QList<TSchedItem *> three;
    store.BeginUpdate();
    // Ten sessions of series 7 and three of series 3; with the single one from above the store
    // holds 14.
    for (int day = 1; day <= 10; ++day) {
        seven << *store.AddItemRec(occurrence(day, 7));
        if (day <= 3)
            three << *store.AddItemRec(occurrence(day, 3));
    }
    store.EndUpdate();
    EXPECT_EQ(store.NextRecurId(), 8);

    QSignalSpy deletes(&store, &TSchedServer::OnItemDelete);
    // Any occurrence stands for its whole series; here it is the fifth. 14 less 10 leaves the
    // three of series 3 and the single session.
    ASSERT_TRUE(store.DeleteSeries(seven.at(4)));
    EXPECT_EQ(deletes.count(), 10);
    EXPECT_EQ(store.Count(), 4);
    for (TSchedItem *other : three)
        EXPECT_TRUE(store.Contains(other));
    // The number is worked out from what the store holds now: with series 7 gone the highest is 3.
    EXPECT_EQ(store.NextRecurId(), 4);

    // A single session goes alone.
    TSchedItem *single = store.GetDayItems(QDate(2024, 3, 1)).first();
    // The 1st also holds an occurrence of series 3, so this makes sure that the item picked is the
    // single session.
    ASSERT_EQ(single->RecurInfo(), TSchedItemRecurInfo::riNoRecurrence);
    ASSERT_TRUE(store.DeleteSeries(single));
    EXPECT_EQ(store.Count(), 3);

    // Leaving a series takes the item out of the series list.
    three.first()->SetRecurInfo(TSchedItemRecurInfo::riNoRecurrence);
    ASSERT_TRUE(store.DeleteSeries(three.last()));
    // The two that were still in the series are gone; the one that left it stays.
    EXPECT_EQ(store.Count(), 1);
}

TEST(TSchedServer, ItemsFreedInsideAnUpdateLiveUntilItsEnd)
{
    TSchedServer store;
    TSchedItem *first = *store.AddItemRec(occurrence(1, 1));
    TSchedItem *second = *store.AddItemRec(occurrence(2, 1));
    store.BeginUpdate();
    ASSERT_TRUE(store.DeleteSeries(first));
    // The second occurrence is gone from the store but not freed yet: asking about it is safe.
    EXPECT_FALSE(store.Contains(second));
    EXPECT_EQ(second->Caption(), QStringLiteral("Judo"));
    // The freed items are destroyed here, so neither pointer may be used from now on.
    store.EndUpdate();
    EXPECT_EQ(store.Count(), 0);
}

TEST(TSchedServer, RemindersFireOnceInTheFirstCheckAfterTheyComeDue)
{
    TSchedServer store;
    TSchedItem *judo = *store.AddItemRec(session(10, 10, 0, 60)); // due 09:45
    TSchedItemRec farAway = session(18, 9, 45, 60); // due 10 March 09:45, yet 8 days away
    // In minutes: 8 × 1440 is eight days, from 18 March 9:45 back to 10 March 9:45. It comes due
    // together with judo and yet must not fire.
    farAway.AlarmAdvance = 8 * 1440;
    *store.AddItemRec(farAway);
    TSchedItemRec silent = session(10, 9, 50, 30);
    silent.AlarmEnabled = false;
    *store.AddItemRec(silent);
    QSignalSpy alarms(&store, &TSchedServer::OnAlarm);

    struct Step
    {
        QTime time;
        int snoozeBy;
        int fired; // alarms so far
    };
    // The first alarm comes at 9:45, 15 minutes before the start, and is not repeated at 9:46. The
    // snooze of 5 minutes added at 9:47 makes it due again at 9:50; the check at 9:50:30 is the
    // first one after that and fires the second. Later checks add nothing.
    const QList<Step> steps = {
        {QTime(9, 43), 0, 0}, {QTime(9, 44), 0, 0},     {QTime(9, 45), 0, 1}, {QTime(9, 46), 0, 1},
        {QTime(9, 47), 5, 1}, {QTime(9, 50, 30), 0, 2}, {QTime(9, 51), 0, 2}, {QTime(10, 30), 0, 2},
    };
    for (const Step &step : steps) {
        // Steps with a snooze of 0 set the value it already has, which must not bring the alarm
        // back.
        judo->SetSnoozeInterval(judo->SnoozeInterval() + step.snoozeBy);
        // Fixes the time until the end of this pass, so it has to stand before the check.
        const clock::ScopedFixed now(QDateTime(QDate(2024, 3, 10), step.time));
        store.CheckAlarms();
        EXPECT_EQ(alarms.count(), step.fired) << step.time.toString().toStdString();
    }
    for (const QList<QVariant> &alarm : alarms)
        EXPECT_EQ(alarm.at(0).value<TSchedItem *>(), judo);
}

// Unlike the test above, no check ran before the reminder came due at 9:45. The first one, at
// 9:50, stays silent although the session itself is still ten minutes away.
TEST(TSchedServer, AReminderDueBeforeTheFirstCheckIsSkipped)
{
    TSchedServer store;
    *store.AddItemRec(session(10, 10, 0, 60)); // due 09:45
    QSignalSpy alarms(&store, &TSchedServer::OnAlarm);
    const clock::ScopedFixed now(at(10, 9, 50));
    store.CheckAlarms();
    EXPECT_EQ(alarms.count(), 0);
}
