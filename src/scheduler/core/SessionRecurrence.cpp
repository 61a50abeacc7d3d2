/*
 * Works out the times and the number of a series' occurrences, each one reckoned from the first.
 */
#include "scheduler/core/SessionRecurrence.h"

#include "scheduler/core/SchedDateTime.h"

namespace tolvane::scheduler {

QDateTime GetOccurrenceDate(RecurrencePattern pattern, int i, const QDateTime &first)
{
    if (i <= 0)
        return first;
    switch (pattern) {
    case RecurrencePattern::Daily:
        return wallTime(first.date().addDays(i), first.time());
    case RecurrencePattern::Weekly:
        return wallTime(first.date().addDays(7 * qint64(i)), first.time());
    case RecurrencePattern::Monthly:
        // Stepping from the first date keeps its day: 31 January gives 29 February, then 31 March,
        // not 29 March.
        return wallTime(first.date().addMonths(i), first.time());
    case RecurrencePattern::Yearly:
        return wallTime(first.date().addYears(i), first.time());
    }
    return first;
}

int GetOccurrenceCount(const SessionRecurrence &recurrence, const QDateTime &firstStart)
{
    if (recurrence.endAfter)
        return qMax(0, recurrence.occurrences);
    // An end-by value less than a whole day before the first start still keeps the first.
    if (secondsBetween(firstStart, recurrence.endBy) <= -minutesPerDay * 60)
        return 0;
    int count = 1;
    // count is also the index of the next occurrence to test. Weekly from 1 May 18:00 with endBy
    // 15 May 18:00, indexes 1 and 2 pass and 3 (22 May) fails, giving 3.
    while (GetOccurrenceDate(recurrence.pattern, count, firstStart) <= recurrence.endBy)
        ++count;
    return count;
}

} // namespace tolvane::scheduler
