#pragma once

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedViewMode.h"

#include <QDate>
#include <QList>

namespace tolvane::scheduler {

class TSchedSelDates;

// Which view suits a set of selected days, and what it shows.
struct SchedViewChoice
{
    TSchedViewMode mode = vmDay;
    QDate weekStart;         // vmWeek: the week view's start date
    QDate monthStart;        // vmMonth: the month view's first day
    int weeks = 0;           // vmMonth: its number of weeks
    QList<QDate> dayColumns; // vmDay and vmWorkWeek: the day view's columns
};

// Seven days of one week show the week view; exactly the work days of a week the work week;
// whole weeks from a week start the month view; anything else the selected days side by side.
SchedViewChoice chooseView(const TSchedSelDates &dates, TSchedFirstDayOfWeek firstDay,
                           TSchedWeekDays workDays);

// Selects the days a mode shows around the reference date: the day, its week's work days,
// its week, or 35 days from its week start.
void selectForMode(TSchedSelDates &dates, TSchedViewMode mode, const QDate &reference,
                   TSchedFirstDayOfWeek firstDay, TSchedWeekDays workDays);

} // namespace tolvane::scheduler
