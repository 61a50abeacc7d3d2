/*
 * Translates between a set of selected days and the view that shows it. chooseView() reads the
 * selection and picks a view, while selectForMode() goes the other way and replaces the selection
 * with the days a mode needs.
 */
#include "scheduler/core/AllViewChoice.h"

#include "scheduler/core/TSchedSelDates.h"

namespace tolvane::scheduler {

SchedViewChoice chooseView(const TSchedSelDates &dates, TSchedFirstDayOfWeek firstDay,
                           TSchedWeekDays workDays)
{
    SchedViewChoice choice;
    const int count = dates.Count();
    // Tested before the work week, so seven selected days show the week view even if all seven are
    // work days.
    if (count == 7 && dates.IsWithinWeek(firstDay)) {
        choice.mode = vmWeek;
        choice.weekStart = StartOfWeekDay(firstDay, dates.FirstDate());
        // A Sunday start moves on one day: Sunday the 7th becomes Monday the 8th.
        if (schedWeekDay(choice.weekStart) == dwSunday)
            choice.weekStart = choice.weekStart.addDays(1);
        return choice;
    }
    const bool workWeek = dates.IsWeekSelection(firstDay, workDays);
    if (!workWeek && count > 7 && count % 7 == 0 &&
        StartOfWeekDay(firstDay, dates.FirstDate()) == dates.FirstDate()) {
        choice.mode = vmMonth;
        choice.monthStart = dates.FirstDate();
        choice.weeks = count / 7;
        return choice;
    }
    choice.mode = workWeek ? vmWorkWeek : vmDay;
    // Walks from first to last day, so columns are in date order and gaps are skipped.
    if (count > 0)
        for (QDate day = dates.FirstDate(); day <= dates.LastDate(); day = day.addDays(1))
            if (dates.IsSelected(day))
                choice.dayColumns.append(day);
    return choice;
}

void selectForMode(TSchedSelDates &dates, TSchedViewMode mode, const QDate &reference,
                   TSchedFirstDayOfWeek firstDay, TSchedWeekDays workDays)
{
    switch (mode) {
    case vmDay:
        dates.SelectRange(reference, reference);
        break;
    case vmWorkWeek:
        dates.SelectWeek(workDays, firstDay, reference);
        break;
    case vmWeek:
        dates.SelectRange(StartOfWeekDay(firstDay, reference), EndOfWeekDay(firstDay, reference));
        break;
    case vmMonth: {
        const QDate first = StartOfWeekDay(firstDay, reference);
        // The range is inclusive, hence 34: chooseView() then finds 35 days, five weeks.
        dates.SelectRange(first, first.addDays(34));
        break;
    }
    }
}

} // namespace tolvane::scheduler
