#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

namespace tolvane::scheduler {

class TSchedItem;

// The days of an item that a week or month view shows on one line: a whole item, or the part
// of it within one week row. Its level is the line it takes in every day it covers.
struct SchedLaneEntry
{
    TSchedItem *item = nullptr;
    QDate first;
    QDate last;
    int level = 0;
    bool selected = false;

    bool covers(const QDate &day) const { return first <= day && day <= last; }
};

// An item's start and finish, the earlier first, whatever the item holds.
QDateTime itemStart(const TSchedItem &item);
QDateTime itemFinish(const TSchedItem &item);
// The day of the finish, or the day before when the finish is exactly midnight (never before
// the start's day).
QDate itemLastDay(const TSchedItem &item);
// Whether the item lasts a day or longer: it is drawn as a bar across its days.
bool isMultiDayItem(const TSchedItem &item);
qint64 itemMinutes(const TSchedItem &item);

// The order in which entries are levelled: by their first day, long items before short ones,
// then by the item's own start, then by the item itself, so that the lines are stable.
void sortLaneEntries(QList<SchedLaneEntry> &entries);
// Each entry in order takes the lowest line whose last entry ended on an earlier day.
void assignLevels(QList<SchedLaneEntry> &entries);

} // namespace tolvane::scheduler
