#pragma once

#include "scheduler/core/CalendarLayout.h"
#include "scheduler/ui/DayViewPainter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>

namespace tolvane::scheduler {

// The calendar's colours; the defaults follow the desktop's palette, today framed in red.
struct TSchedCalendarColors
{
    explicit TSchedCalendarColors(const QPalette &palette);

    QColor TextColor;
    QColor BackColor;
    QColor SelColor;
    QColor SelBackColor;
    QColor TitleColor;
    QColor TitleBackColor;
    QColor OtherMonthColor;
    QColor TodayFrameColor;

    friend bool operator==(const TSchedCalendarColors &, const TSchedCalendarColors &) = default;
};

// The owner's drawing around the calendar's own, for the whole calendar and each region (a
// handler may, say, set a bold font before a day is drawn); clearing drawDefault before
// leaves that drawing to the owner.
using CalendarCustomDrawItem =
    std::function<void(QPainter &, const TSchedCalendarHitParams &, DrawStage, bool &drawDefault)>;

struct CalendarPaintState
{
    const TSchedCalendarColors &colors;
    QPalette palette;
    QFont font;
    QDate today;
    // On paper: no fills, no selection, no today frame and no arrows.
    bool printing = false;
    CustomDraw customDraw{};
    CalendarCustomDrawItem customDrawItem{};
};

// Paints the calendar onto any painter, its client area placed at `target`'s top left.
void paintCalendar(QPainter &painter, const QPoint &target, const CalendarLayout &layout,
                   const CalendarPaintState &state);

} // namespace tolvane::scheduler
