#pragma once

#include "scheduler/core/DragRules.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedOptions.h"
#include "scheduler/core/TSchedImageIndexes.h"
#include "scheduler/core/WeekLayout.h"
#include "scheduler/ui/CustomDraw.h"
#include "scheduler/ui/TSchedWeekMonthColors.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSet>

namespace tolvane::scheduler {

// A part of the week or month view as the owner's drawing sees it: its kind (the number of the
// layout's part: a day box or cell, a weekday header, an item line, a more button), its day,
// its rectangle and its session.
struct DaysPart
{
    int part = 0;
    QDate date;
    QRect rect;
    TSchedItem *item = nullptr;
};
using CustomDrawDaysItem =
    std::function<void(QPainter &, const DaysPart &part, DrawStage, bool &drawDefault)>;

// What the week and month views show beyond their layouts.
struct DaysPaintState
{
    const TSchedWeekMonthColors &colors;
    QPalette palette;
    QFont font;
    bool focused = false;
    bool hideSelection = true;
    TSchedOptions options = defaultSchedOptions;
    QDate selStart{}; // invalid when no day is selected
    QDate selFinish{};
    QSet<const TSchedItem *> selectedItems{};
    // On paper: no fills, no selection, only lines and texts.
    bool printing = false;
    QList<TimeRange> dragged{}; // where the dragged sessions would land
    TSchedDateTimeFormat formats{};
    // The owner's images for the marks and the more buttons; without them the built-in ones.
    QList<QPixmap> images{};
    TSchedImageIndexes imageIndexes{};
    CustomDraw customDraw{};
    CustomDrawDaysItem customDrawItem{};

    // What the clock faces are drawn on: white on paper, the window's colour on screen.
    QColor paper() const
    {
        return printing ? QColor(Qt::white) : palette.color(QPalette::Window);
    }
};

// Whether a dragged session would land on the day: from its start's day to its last day.
bool landsOn(const TimeRange &landing, const QDate &day);

// Paints the week view's seven boxes onto any painter, the layout's client area placed at
// `target`'s top left.
void paintDaysView(QPainter &painter, const QPoint &target, const WeekLayout &layout,
                   const DaysPaintState &state);

} // namespace tolvane::scheduler
