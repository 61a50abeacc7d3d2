#pragma once

#include "scheduler/core/DragRules.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/SchedTextMetrics.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// The parts of the month view that a point can hit.
enum TMonthPart
{
    mpNone = 0,
    mpHeaderRow = 2,
    mpDaysArea = 3,
    mpWeekRow = 4,
    mpHeaderCell = 5,
    mpDayCell = 6,
    mpCellHeader = 7,
    mpItemLine = 8,
    mpMoreDown = 9,
    mpMoreUp = 10,
};

enum TSchedMonthOption
{
    moFixedDaySize = 1,
    moCompressWeekEnds = 2,
};
using TSchedMonthOptions = unsigned;

struct MonthHitRecord
{
    QDate date;
    TMonthPart part = mpNone;
    int row = -1;
    int day = -1; // index within the week, 0..6
    QRect rect;
    TSchedItem *item = nullptr;
    int entry = -1;

    bool isItemPart() const { return item != nullptr; }
};

// The month view's geometry and item lines: a row of weekday headers over one row of day
// cells per week, the weekend sharing a column when asked; a session of several days is a bar
// across the cells of each week row it touches, on the same line in each. It only reads the
// store.
class MonthLayout
{
public:
    explicit MonthLayout(const SchedTextMetrics &metrics);

    QDate firstShown() const { return m_first; }
    // Shows weeks from the week holding `day`; true when the first week moved.
    bool setStart(const QDate &day, TSchedFirstDayOfWeek firstDay);
    TSchedFirstDayOfWeek firstDay() const { return m_firstDay; }
    int weeks() const { return m_weeks; }
    // A count of 0 or less shows 5 weeks.
    void setWeeks(int weeks);
    TSchedMonthOptions options() const { return m_options; }
    void setOptions(TSchedMonthOptions options);
    bool compressed() const { return m_options & moCompressWeekEnds; }
    TSchedWeekDays visibleDays() const { return m_visibleDays; }
    void setVisibleDays(TSchedWeekDays days);
    void setMoreButtons(bool up, bool down);
    bool moreUpOffered() const { return m_moreUp; }

    // The formats of the header and time texts.
    const TSchedDateTimeFormat &formats() const { return m_formats; }
    void setFormats(const TSchedDateTimeFormat &formats) { m_formats = formats; }

    QSize clientSize() const { return m_size; }
    void setClientSize(const QSize &size);

    QDate day(int row, int index) const { return m_first.addDays(7 * row + index); }
    int rowOf(const QDate &date) const;
    bool isShown(const QDate &date) const;
    bool isVisible(int index) const;

    int headerHeight() const;
    int cellHeaderHeight() const;
    int lineHeight() const;
    int columnCount() const { return int(m_columns.size()); }
    // The days (indexes within the week) of a column: one, or the Saturday and the Sunday.
    const QList<int> &columnDays(int column) const { return m_columns.at(column); }
    int columnOf(int index) const;
    int columnLeft(int column) const;
    int columnRight(int column) const;
    QRect headerCellRect(int column) const;
    QString headerText(int column) const;
    QString cellHeaderText(int row, int index) const;

    // Lays the rows out again: equal with fixed day sizes, else by their lines.
    void layoutRows();
    int rowTop(int row) const { return m_rowTops.at(row); }
    int rowBottom(int row) const { return m_rowTops.at(row + 1); }
    int rowLines(int row) const { return m_rowLines.at(row); }
    int rowOffset(int row) const;
    bool scrollRow(int row, int delta);
    QRect cellRect(int row, int index) const;
    QRect cellHeaderRect(int row, int index) const;
    int fittingLines(int row, int index) const;
    bool hasMoreUp(int row, int index) const;
    bool hasMoreDown(int row, int index) const;
    // How many of the day's sessions its cell cannot show, above and below its lines.
    int hiddenCount(int row, int index) const;
    QRect moreUpRect(int row, int index) const;
    QRect moreDownRect(int row, int index) const;

    void reload(const TSchedServer &server, const std::function<bool(TSchedItem *)> &canShow = {},
                TSchedItem *newItem = nullptr);
    void clearItems();
    const QList<SchedLaneEntry> &entries() const { return m_entries; }
    QList<SchedLaneEntry> &entries() { return m_entries; }
    int entryOf(const TSchedItem *item) const;
    // A single day's line, or a long session's bar across its columns; empty when the line
    // is scrolled out of its cell.
    QRect lineRect(int entry) const;
    QRect editRect(int entry) const;
    bool revealItem(const TSchedItem *item);

    MonthHitRecord hitTest(const QPoint &point) const;
    TSchedDragMode dragModeAt(const MonthHitRecord &hit, const QPoint &point) const;
    // The next (or previous) session Tab goes to from the focused one, in lane order, wrapping
    // once; nullptr when none qualifies.
    TSchedItem *tabTarget(const TSchedItem *focused, bool forward) const;

private:
    void buildColumns();
    int dayNeed(int row, int index) const;
    int rowNeed(int row) const;
    bool pairShown() const;

    const SchedTextMetrics &m_metrics;
    TSchedDateTimeFormat m_formats;
    QDate m_first;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
    int m_weeks = 5;
    TSchedMonthOptions m_options = moFixedDaySize;
    TSchedWeekDays m_visibleDays = 0xFE;
    bool m_moreUp = true;
    bool m_moreDown = true;
    QSize m_size{400, 300};
    QList<QList<int>> m_columns;
    QList<int> m_rowTops;
    QList<int> m_rowLines;
    QList<int> m_offsets;
    QList<SchedLaneEntry> m_entries;
};

} // namespace tolvane::scheduler
