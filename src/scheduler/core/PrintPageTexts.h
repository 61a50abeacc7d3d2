#pragma once

#include "scheduler/core/SchedDateTime.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace tolvane::scheduler {

class TSchedItem;

// The two lines of a printed page's title box.
struct PrintTitle
{
    QString first;
    QString second;
};

// A day: its long date, then its weekday ("Monday, March 2, 2009" / "Monday").
PrintTitle dayPrintTitle(const QDate &day);
// A week from its first to its last day ("March 2 -" / "March 8").
PrintTitle weekPrintTitle(const QDate &first, const QDate &last);
// A block of weeks: the month of the day a week after the first week's start.
PrintTitle monthPrintTitle(const QDate &firstWeekStart);

// The hours a printed day shows: from `top` to `end`, stretched to take in every session of
// the day, so that no early or evening session is cut off.
struct PrintedHours
{
    QTime top;
    QTime end; // an invalid time stands for midnight at the day's end
};
PrintedHours printedDayHours(const QDate &day, const QTime &top, const QTime &end,
                             const QList<TSchedItem *> &sessions);

} // namespace tolvane::scheduler
