/*
 * Works out which days an item covers and which line it takes on them. Entries must go through
 * sortLaneEntries before assignLevels, which places them in list order and never moves one already
 * placed.
 */
#include "scheduler/core/SchedLanes.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedItem.h"

#include <algorithm>
#include <functional>

namespace tolvane::scheduler {

QDateTime itemStart(const TSchedItem &item)
{
    return std::min(item.Start(), item.Finish());
}

QDateTime itemFinish(const TSchedItem &item)
{
    return std::max(item.Start(), item.Finish());
}

QDate itemLastDay(const TSchedItem &item)
{
    const QDateTime finish = itemFinish(item);
    const QDate last = hasNoTimeOfDay(finish) ? finish.date().addDays(-1) : finish.date();
    // An empty item at midnight on 10 March would otherwise end on 9 March, before it starts.
    return std::max(last, itemStart(item).date());
}

qint64 itemMinutes(const TSchedItem &item)
{
    return minutesBetween(itemStart(item), itemFinish(item));
}

bool isMultiDayItem(const TSchedItem &item)
{
    return itemMinutes(item) >= minutesPerDay;
}

void sortLaneEntries(QList<SchedLaneEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SchedLaneEntry &a, const SchedLaneEntry &b) {
                         if (a.first != b.first)
                             return a.first < b.first;
                         const bool longA = isMultiDayItem(*a.item);
                         if (longA != isMultiDayItem(*b.item))
                             return longA;
                         // Entries cut to a week row can share a first day although their items
                         // began on different days.
                         if (itemStart(*a.item) != itemStart(*b.item))
                             return itemStart(*a.item) < itemStart(*b.item);
                         return std::less<const TSchedItem *>()(a.item, b.item);
                     });
}

// laneEnds holds the last day taken on each line. Sorted entries for days 1-3, 2-2 and 4-5 get
// levels 0, 1 and 0.
void assignLevels(QList<SchedLaneEntry> &entries)
{
    QList<QDate> laneEnds;
    for (SchedLaneEntry &entry : entries) {
        // The comparison is strict because both ends are inclusive: an entry starting on the day
        // another ends shares that day with it.
        const auto free = std::find_if(laneEnds.begin(), laneEnds.end(),
                                       [&entry](const QDate &end) { return end < entry.first; });
        if (free == laneEnds.end()) {
            entry.level = int(laneEnds.size());
            laneEnds.append(entry.last);
        } else {
            entry.level = int(free - laneEnds.begin());
            *free = entry.last;
        }
    }
}

} // namespace tolvane::scheduler
