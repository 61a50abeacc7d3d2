/*
 * Holds a month calendar's date and selected range, and computes the geometry of its grid. Grid
 * positions derive from the text metrics and the options, and cell() turns a row and column into a
 * rectangle, a date and its flags. hitTest() reuses cell(), so hits follow the same geometry. The
 * client size is stored separately and is not recomputed when the options change.
 */
#include "scheduler/core/CalendarLayout.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace tolvane::scheduler {

// The metrics are kept by reference and must outlive the layout.
CalendarLayout::CalendarLayout(const SchedTextMetrics &metrics)
    : m_metrics(metrics), m_year(clock::today().year()), m_month(clock::today().month()),
      m_day(clock::today().day())
{
    m_client = size();
}

void CalendarLayout::copyState(const CalendarLayout &other)
{
    m_year = other.m_year;
    m_month = other.m_month;
    m_day = other.m_day;
    m_anchor = other.m_anchor;
    m_movingEnd = other.m_movingEnd;
    m_options = other.m_options;
    m_firstDay = other.m_firstDay;
    // Computed after the options are copied, since they decide the rows and columns, and from this
    // object's own metrics, which are not copied.
    m_client = size();
}

// The stored day is left unclamped, so day 31 reads as 30 in April and as 31 again once the month
// is May. SetMonth() does not check its value; the month must be 1 to 12 here.
QDate CalendarLayout::Date() const
{
    const QDate first(m_year, m_month, 1);
    return QDate(m_year, m_month, std::clamp(m_day, 1, first.daysInMonth()));
}

bool CalendarLayout::SetDate(const QDate &date)
{
    if (!date.isValid() || date == Date())
        return false;
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
    return true;
}

// With one end unset the other serves as both low and high, so a lone anchor is a range of one
// day. The result is invalid only when both are unset.
QDate CalendarLayout::RangeLow() const
{
    if (!m_movingEnd.isValid())
        return m_anchor;
    if (!m_anchor.isValid())
        return m_movingEnd;
    return std::min(m_anchor, m_movingEnd);
}

QDate CalendarLayout::RangeHigh() const
{
    if (!m_anchor.isValid() || !m_movingEnd.isValid())
        return m_anchor.isValid() ? m_anchor : m_movingEnd;
    return std::max(m_anchor, m_movingEnd);
}

// Setting the same anchor again counts as no change only while it is also the low end of the
// range. A valid anchor becomes the current date as well.
bool CalendarLayout::SetAnchor(const QDate &date)
{
    if (date == RangeLow() && date == m_anchor)
        return false;
    m_anchor = date;
    if (date.isValid())
        SetDate(date);
    return true;
}

bool CalendarLayout::SetMovingEnd(const QDate &date)
{
    if (date == RangeHigh() && date == m_movingEnd)
        return false;
    m_movingEnd = date;
    if (date.isValid())
        SetDate(date);
    return true;
}

// Shift moves only the moving end, so the range pivots on the anchor: a click on the 10th and
// Shift on the 14th give 10 to 14, then Shift on the 6th gives 6 to 10.
void CalendarLayout::ClickDay(const QDate &date, bool shift)
{
    SetDate(date);
    if (!(m_options & coMultiSelect))
        return;
    if (shift) {
        SetMovingEnd(date);
        return;
    }
    SetMovingEnd({});
    SetAnchor(date);
}

void CalendarLayout::StepMonth(int months)
{
    // Stepping from the 1st lets addMonths() carry the year without shortening the day. The anchor
    // stays set.
    const QDate first = QDate(m_year, m_month, 1).addMonths(months);
    m_year = first.year();
    m_month = first.month();
    m_day = 1;
    m_movingEnd = {};
}

int CalendarLayout::cellWidth() const
{
    return m_metrics.textWidth(QStringLiteral("23")) + 4;
}

int CalendarLayout::cellHeight() const
{
    return m_metrics.textHeight() + 2;
}

int CalendarLayout::titleHeight() const
{
    return cellHeight() + 4;
}

int CalendarLayout::columns() const
{
    return 7 + ((m_options & coShowWeekNumbers) ? 1 : 0);
}

int CalendarLayout::rows() const
{
    return 6 + ((m_options & coShowDays) ? 1 : 0);
}

// With "23" 12 wide and text 13 high, a cell is 16 by 15 and the title 19 high; the default 8
// columns and 7 rows make 128 by 124.
QSize CalendarLayout::size() const
{
    return QSize(columns() * cellWidth(), rows() * cellHeight() + titleHeight());
}

// The 1st always falls in the first week row. At most six days precede it, so 42 cells hold even a
// month of 31 days.
QDate CalendarLayout::firstGridDate() const
{
    return StartOfWeekDay(m_firstDay, QDate(m_year, m_month, 1));
}

// Each row's number by the scheduler's own rule, so that the last week of a year of 53 weeks
// reads 53 and the next row 1.
int CalendarLayout::weekNumber(int row) const
{
    return WeekOfYear(m_firstDay, firstGridDate().addDays(7 * (row - 1)));
}

bool CalendarLayout::isPainted(const QDate &date) const
{
    const QDate first(m_year, m_month, 1);
    if (date < first)
        return m_options & coPaintPrevMonth;
    if (date > first.addDays(first.daysInMonth() - 1))
        return m_options & coPaintNextMonth;
    return true;
}

// The current date counts as selected even when it lies outside the range.
bool CalendarLayout::isSelected(const QDate &date) const
{
    if (date == Date())
        return true;
    const QDate low = RangeLow();
    return low.isValid() && low <= date && date <= RangeHigh();
}

QRect CalendarLayout::titleRect() const
{
    return QRect(0, 0, m_client.width(), titleHeight());
}

QRect CalendarLayout::prevArrowRect() const
{
    const int middle = titleHeight() / 2;
    // Built from two corner points, both included, so the arrow is 6 wide and 11 high.
    return QRect(QPoint(5, middle - 5), QPoint(10, middle + 5));
}

QRect CalendarLayout::nextArrowRect() const
{
    const int middle = titleHeight() / 2;
    return QRect(QPoint(m_client.width() - 10, middle - 5),
                 QPoint(m_client.width() - 5, middle + 5));
}

TSchedCalendarHitParams CalendarLayout::cell(int row, int column, const QDate &today) const
{
    TSchedCalendarHitParams params;
    const bool weekNumbers = m_options & coShowWeekNumbers;
    const bool days = m_options & coShowDays;
    // A hidden row or column returns the default parameters, whose kind is cpNone; hitTest()
    // relies on that to skip it.
    if ((column == 0 && !weekNumbers) || (row == 0 && !days))
        return params;
    params.row = row;
    params.column = column;
    // Row and column numbers stay the same whatever the options; only the position shifts, so
    // column 1 is at x 0 when week numbers are hidden.
    const int x = (weekNumbers ? column : column - 1) * cellWidth();
    const int y = (days ? row : row - 1) * cellHeight() + titleHeight();
    params.rect = QRect(x, y, cellWidth(), cellHeight());
    if (row == 0) {
        params.kind = column == 0 ? cpCorner : cpWeekday;
        return params;
    }
    // Row 2, column 3 is 7 + 2 = 9 days after the first grid date. The week-number column takes
    // the date of its row's first day.
    params.date = firstGridDate().addDays(7 * (row - 1) + std::max(0, column - 1));
    if (column == 0) {
        params.kind = cpWeekNumber;
        return params;
    }
    params.kind = cpDayCell;
    const QDate first(m_year, m_month, 1);
    params.monthRelation = params.date < first                                 ? -1
                           : params.date >= first.addDays(first.daysInMonth()) ? 1
                                                                               : 0;
    params.selected = isSelected(params.date);
    params.today = params.date == today;
    return params;
}

TSchedCalendarHitParams CalendarLayout::hitTest(const QPoint &point, const QDate &today) const
{
    TSchedCalendarHitParams hit;
    // The arrows lie inside the title, so they must be tested before it.
    if (prevArrowRect().contains(point)) {
        hit.kind = cpPrevArrow;
        hit.rect = prevArrowRect();
        return hit;
    }
    if (nextArrowRect().contains(point)) {
        hit.kind = cpNextArrow;
        hit.rect = nextArrowRect();
        return hit;
    }
    if (titleRect().contains(point)) {
        hit.kind = cpTitle;
        hit.rect = titleRect();
        return hit;
    }
    // Neighbouring cells share an edge line, and the first match wins, so a point on it belongs to
    // the cell above or to the left.
    for (int row = 0; row <= 6; ++row)
        for (int column = 0; column <= 7; ++column) {
            const TSchedCalendarHitParams candidate = cell(row, column, today);
            // A cell takes in its right and bottom edge line.
            if (candidate.kind != cpNone && candidate.rect.adjusted(0, 0, 1, 1).contains(point))
                return candidate;
        }
    return hit;
}

} // namespace tolvane::scheduler
