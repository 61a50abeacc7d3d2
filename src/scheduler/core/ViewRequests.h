#pragma once

#include "scheduler/core/SchedPrintRequest.h"

#include <QDateTime>

namespace tolvane::scheduler {

class TSchedItem;

// A new session asked for from the week or month view: a whole day, the selected one, its
// times starting at the working day's start.
struct NewSessionTimes
{
    QDateTime start;
    QDateTime finish;
    bool allDay = false;
};

NewSessionTimes newSessionOnDay(const QDate &selected, const QTime &workStart, int interval);
// The week job starts at the selected session's start, else at the week view's start.
SchedPrintRequest weekPrintJob(const TSchedItem *selected, const QDate &viewStart);
// The month job starts on the first day of the selected session's month, else of the month
// view's start.
SchedPrintRequest monthPrintJob(const TSchedItem *selected, const QDate &viewStart);

} // namespace tolvane::scheduler
