#pragma once

#include "scheduler/core/DragRules.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedOptions.h"
#include "scheduler/core/TSchedImageIndexes.h"
#include "scheduler/core/WeekLayout.h"
#include "scheduler/ui/TSchedWeekMonthColors.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSet>

namespace tolvane::scheduler {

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
};

// Whether a dragged session would land on the day: from its start's day to its last day.
bool landsOn(const TimeRange &landing, const QDate &day);

// Paints the week view's seven boxes onto any painter, the layout's client area placed at
// `target`'s top left.
void paintWeekView(QPainter &painter, const QPoint &target, const WeekLayout &layout,
                   const DaysPaintState &state);

} // namespace tolvane::scheduler
