#pragma once

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/ui/TSchedDayColors.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

namespace tolvane::scheduler {

// What the day view shows beyond its layout.
struct DayPaintState
{
    const TSchedDayColors &colors;
    QPalette palette;
    QFont font;
    QFont hourFont;
    bool focused = false;
    bool hideSelection = true;
    QDateTime selStart{}; // the first and last selected slots' starts; invalid when none
    QDateTime selFinish{};
    TSchedWeekDays workDays = 0;
    QTime workStart{};
    QTime workFinish{};
    QList<TimeRange> dragged{}; // where the dragged items would land
};

// Paints the day view from its layout. Each part drawn is taken out of the clip so that no
// later part draws over it; the background is filled last, so that each pixel is painted once.
void paintDayView(QPainter &painter, const DayLayout &layout, const DayPaintState &state);

} // namespace tolvane::scheduler
