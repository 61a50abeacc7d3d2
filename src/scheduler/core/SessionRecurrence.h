#pragma once

#include <QDateTime>
#include <QList>

namespace tolvane::scheduler {

enum class RecurrencePattern
{
    Daily,
    Weekly,
    Monthly,
    Yearly,
};

// How a new session repeats: each step is one day, week, month or year, and the series ends
// after a number of occurrences or with the last one starting by a date and time.
struct SessionRecurrence
{
    RecurrencePattern pattern = RecurrencePattern::Weekly;
    bool endAfter = true;
    int occurrences = 10;
    QDateTime endBy;
};

// The i-th occurrence's time (i <= 0 is the first itself). A month or year step that lands on
// a day the month does not have falls on its last day: 31 January gives 29 February, and 29
// February gives 28 February in a year that has no 29th.
QDateTime GetOccurrenceDate(RecurrencePattern pattern, int i, const QDateTime &first);
// How many occurrences the series has when its first one starts at `firstStart`.
int GetOccurrenceCount(const SessionRecurrence &recurrence, const QDateTime &firstStart);

} // namespace tolvane::scheduler
