#pragma once

#include <QDateTime>

namespace tolvane::scheduler {

enum TSchedDragMode
{
    dmNone = 0,
    dmResizeStartDays = 1,
    dmResizeEndDays = 2,
    dmMove = 3,
    dmResizeStartTime = 4,
    dmResizeEndTime = 5,
};

struct TimeRange
{
    QDateTime start;
    QDateTime finish;
    friend bool operator==(const TimeRange &, const TimeRange &) = default;
};

// Where a dragged item lands when the mouse has moved `deltaSeconds` from the drag origin:
// a moved item keeps its length, a dragged edge never passes the other one (and an edge
// dragged by days keeps at least one day).
TimeRange draggedTimes(TSchedDragMode mode, const TimeRange &item, qint64 deltaSeconds);

} // namespace tolvane::scheduler
