/*
 * Turns what is selected in a view into the times of a new session or the start date of a print
 * job.
 */
#include "scheduler/core/ViewRequests.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedItem.h"

namespace tolvane::scheduler {

NewSessionTimes newSessionOnDay(const QDate &selected, const QTime &workStart, int interval)
{
    const QDateTime start = wallTime(selected, workStart);
    // The finish is still interval minutes after the start, though the session is marked all-day.
    return {start, addMinutes(start, interval), true};
}

SchedPrintRequest weekPrintJob(const TSchedItem *selected, const QDate &viewStart)
{
    return {SchedPrintForm::Week, selected ? selected->Start().date() : viewStart};
}

SchedPrintRequest monthPrintJob(const TSchedItem *selected, const QDate &viewStart)
{
    const QDate date = selected ? selected->Start().date() : viewStart;
    // A session on 17 March gives 1 March.
    return {SchedPrintForm::Month, QDate(date.year(), date.month(), 1)};
}

} // namespace tolvane::scheduler
