#pragma once

#include "scheduler/core/MonthLayout.h"
#include "scheduler/ui/WeekViewPainter.h"

namespace tolvane::scheduler {

// Paints the month view's weekday headers, day cells and session lines onto any painter, the
// layout's client area placed at `target`'s top left. Cells alternate in colour with their
// months, so that the month's edge shows; on paper they are not filled.
void paintDaysView(QPainter &painter, const QPoint &target, const MonthLayout &layout,
                   const DaysPaintState &state);

} // namespace tolvane::scheduler
