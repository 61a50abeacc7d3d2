/*
 * Works out where an item lands under each drag mode. The mouse offset is added to the start even
 * when an end is dragged, so the shifted start stands for the point under the mouse.
 */
#include "scheduler/core/DragRules.h"

#include "scheduler/core/SchedDateTime.h"

#include <algorithm>

namespace tolvane::scheduler {

TimeRange draggedTimes(TSchedDragMode mode, const TimeRange &item, qint64 deltaSeconds)
{
    constexpr qint64 day = minutesPerDay * 60;
    const QDateTime moved = addSeconds(item.start, deltaSeconds);
    switch (mode) {
    case dmResizeStartDays:
        return {std::min(addSeconds(item.finish, -day), moved), item.finish};
    case dmResizeEndDays: {
        // Midnight stands for a whole day, which the item then covers: started on 3 March and
        // dragged to 6 March, it ends on 7 March at 0:00.
        const QDateTime end = hasNoTimeOfDay(moved) ? addSeconds(moved, day) : moved;
        const QDateTime least = hasNoTimeOfDay(moved) ? addSeconds(item.start, day) : item.start;
        return {item.start, std::max(end, least)};
    }
    case dmMove:
        return {moved, addSeconds(item.finish, deltaSeconds)};
    case dmResizeStartTime:
        return {std::min(item.finish, moved), item.finish};
    case dmResizeEndTime:
        return {item.start, std::max(moved, item.start)};
    case dmNone:
        break;
    }
    return item;
}

} // namespace tolvane::scheduler
