/*
 * Checks that the selected days, the view mode and the visible child view stay in step. One test
 * changes the selection and reads the mode that follows from it; the other sets the mode and reads
 * the days it selects. Both build on a fixed clock, because a new view starts in day mode on
 * today's date.
 */
#include "platform/core/Clock.h"
#include "scheduler/ui/TSchedAllView.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;

namespace {

const TSchedWeekDays workDays =
    weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday});
const TSchedWeekDays allDays = workDays | weekDaySet({dwSaturday, dwSunday});

// Wednesday 13 March 2024 is today; weeks start on Monday.
struct AllFixture
{
    AllFixture() { view.SetFirstDayOfWeek(dwMonday); }

    // Declared before the view, so the clock is already fixed when the view is built and stays
    // fixed until the view is gone.
    const clock::ScopedFixed now{QDateTime(QDate(2024, 3, 13), QTime(9, 0))};
    TSchedAllView view;
};

// Reads the columns of the layout rather than the selection, so it tells which days the day view
// really shows.
QList<QDate> dayColumns(const TSchedDayView &day)
{
    QList<QDate> days;
    for (const DayColumn &column : day.Layout().columns())
        days << column.date;
    return days;
}

} // namespace

TEST(AllView, TheSelectedDaysChooseTheView)
{
    struct Case
    {
        const char *name;
        // Works on the selection alone; the mode has to follow without being set.
        std::function<void(TSchedAllView &)> select;
        TSchedViewMode mode;
    };
    const QDate monday(2024, 3, 11);
    const QList<Case> cases = {
        {"a week shows the week view",
         [&](TSchedAllView &v) { v.SelDates().SelectRange(monday, monday.addDays(6)); }, vmWeek},
        {"two weeks from a week start show the month view",
         [&](TSchedAllView &v) { v.SelDates().SelectRange(monday, monday.addDays(13)); }, vmMonth},
        {"the work days of a week show the work week",
         [&](TSchedAllView &v) { v.SelDates().SelectWeek(workDays, dwMonday, monday); },
         vmWorkWeek},
        {"scattered days show the day view",
         [&](TSchedAllView &v) {
             // The clearing and the selecting are bracketed as one update, so the final days, 11,
             // 14 and 20 March, decide the mode and not the steps on the way.
             v.SelDates().BeginUpdate();
             v.SelDates().ClearDates();
             for (const int day : {0, 3, 9})
                 v.SelDates().Select(true, monday.addDays(day));
             v.SelDates().EndUpdate();
         },
         vmDay},
    };
    for (const Case &c : cases) {
        AllFixture all;
        // Attached after the fixture is built, so only signals caused by the selection are
        // counted.
        QSignalSpy changes(&all.view, &TSchedAllView::OnViewModeChange);
        c.select(all.view);
        EXPECT_EQ(all.view.ViewMode(), c.mode) << c.name;
        // The view starts in vmDay, so the case that ends there expects no signal and the others
        // exactly one.
        EXPECT_EQ(changes.count(), c.mode == vmDay ? 0 : 1) << c.name;
        // The work week is shown by the day view too. isVisibleTo is used because the parent
        // window is never shown, which would make isVisible false for its children.
        EXPECT_EQ(all.view.DayView()->isVisibleTo(&all.view),
                  c.mode == vmDay || c.mode == vmWorkWeek)
            << c.name;
        EXPECT_EQ(all.view.WeekView()->isVisibleTo(&all.view), c.mode == vmWeek) << c.name;
        EXPECT_EQ(all.view.MonthView()->isVisibleTo(&all.view), c.mode == vmMonth) << c.name;
    }

    AllFixture twoWeeks;
    twoWeeks.view.SelDates().SelectRange(monday, monday.addDays(13));
    EXPECT_EQ(twoWeeks.view.MonthView()->WeeksInView(), 2);
    EXPECT_EQ(twoWeeks.view.MonthView()->Layout().firstShown(), monday);

    AllFixture scattered;
    scattered.view.SelDates().BeginUpdate();
    for (const int day : {0, 3, 9})
        scattered.view.SelDates().Select(true, monday.addDays(day));
    // Today is selected from the start and nothing was cleared here, so it has to be taken out for
    // just the three chosen days to remain.
    scattered.view.SelDates().Select(false, QDate(2024, 3, 13));
    scattered.view.SelDates().EndUpdate();
    EXPECT_EQ(dayColumns(*scattered.view.DayView()),
              QList<QDate>({monday, monday.addDays(3), monday.addDays(9)}));
}

TEST(AllView, ModesSelectTheirDays)
{
    AllFixture all;
    EXPECT_EQ(all.view.ViewMode(), vmDay);
    EXPECT_EQ(dayColumns(*all.view.DayView()), QList<QDate>({QDate(2024, 3, 13)}));

    all.view.SetViewMode(vmMonth);
    EXPECT_EQ(all.view.ViewMode(), vmMonth);
    // Five weeks of seven days, counted from the Monday of today's week, 11 March, and not from
    // the first of the month.
    EXPECT_EQ(all.view.SelDates().Count(), 35);
    EXPECT_EQ(all.view.SelDates().FirstDate(), QDate(2024, 3, 11));
    EXPECT_EQ(all.view.MonthView()->WeeksInView(), 5);
    EXPECT_EQ(all.view.MonthView()->Layout().firstShown(), QDate(2024, 3, 11));

    // Setting the mode it has changes nothing.
    QSignalSpy changes(&all.view, &TSchedAllView::OnViewModeChange);
    all.view.SetViewMode(vmMonth);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(all.view.SelDates().Count(), 35);

    all.view.SetViewMode(vmWeek);
    EXPECT_EQ(all.view.ViewMode(), vmWeek);
    // Going from the month to the week keeps the first week, the one that starts on 11 March.
    EXPECT_EQ(all.view.WeekView()->Layout().weekStart(), QDate(2024, 3, 11));

    all.view.SetViewMode(vmWorkWeek);
    EXPECT_EQ(all.view.ViewMode(), vmWorkWeek);
    EXPECT_EQ(all.view.SelDates().Count(), 5);

    // With every day a work day, the work week is a whole week: the week view shows it.
    AllFixture everyDay;
    everyDay.view.SetWorkDays(allDays);
    // The work days have to be set first, since they decide which days this mode selects.
    everyDay.view.SetViewMode(vmWorkWeek);
    EXPECT_EQ(everyDay.view.ViewMode(), vmWeek);
    EXPECT_EQ(everyDay.view.SelDates().Count(), 7);
}
