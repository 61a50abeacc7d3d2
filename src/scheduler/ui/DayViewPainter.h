#pragma once

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/TSchedImageIndexes.h"
#include "scheduler/ui/CustomDraw.h"
#include "scheduler/ui/TSchedDayColors.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <functional>
#include <optional>

namespace tolvane::scheduler {

// The owner's drawing around each part of the day view.
using CustomDrawItem =
    std::function<void(QPainter &, const SchedHitRecord &part, DrawStage, bool &drawDefault)>;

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
    TSchedDateTimeFormat formats{};
    // The owner's images for the marks; without them the built-in marks are drawn.
    QList<QPixmap> images{};
    TSchedImageIndexes imageIndexes{};
    bool flatHeaders = false;
    bool moreButtons = true; // the buttons to the sessions above and below the rows shown
    bool longItemClocks = true; // clock faces at a long item's timed ends
    QString rulerHeader{};
    // The second time zone's ruler, shifted by whole slots from the main one; none when absent.
    std::optional<int> secondZoneShift{};
    QString secondZoneCaption{};
    CustomDraw customDraw{};
    CustomDrawItem customDrawItem{};
};

// Paints the day view from its layout. Each part drawn is taken out of the clip so that no
// later part draws over it; the background is filled last, so that each pixel is painted once.
void paintDayView(QPainter &painter, const DayLayout &layout, const DayPaintState &state);

} // namespace tolvane::scheduler
