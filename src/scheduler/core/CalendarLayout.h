#pragma once

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedTextMetrics.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tolvane::scheduler {

enum TSchedCalendarOption
{
    coShowWeekNumbers = 1,
    coShowDays = 2,
    coPaintNextMonth = 4,
    coPaintPrevMonth = 8,
    coMultiSelect = 16,
};
using TSchedCalendarOptions = unsigned;

enum TCalendarPart
{
    cpNone = 0,
    cpTitle,
    cpDayCell,
    cpWeekNumber,
    cpWeekday,
    cpCorner,
    cpPrevArrow,
    cpNextArrow,
};

// One region of the calendar.
struct TSchedCalendarHitParams
{
    QDate date;
    TCalendarPart kind = cpNone;
    int row = -1;    // 0 the weekday row, 1..6 the weeks
    int column = -1; // 0 the week numbers, 1..7 the days
    QRect rect;
    int monthRelation = 0; // -1 the month before, 0 the month shown, 1 the month after
    bool selected = false;
    bool today = false;
};

// The month calendar's date, its range of selected dates and its grid: a title with arrows,
// a row of weekday initials, a column of week numbers and six weeks of days.
class CalendarLayout
{
public:
    explicit CalendarLayout(const SchedTextMetrics &metrics);

    // Takes over another calendar's date, range and options (a copy laid out in other metrics,
    // such as a printer's).
    void copyState(const CalendarLayout &other);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    void SetYear(int year) { m_year = year; }
    void SetMonth(int month) { m_month = month; }
    void SetDay(int day) { m_day = day; }
    // The current date, the day brought within the month (31 April reads as 30 April).
    QDate Date() const;
    // False when the date is already the current one.
    bool SetDate(const QDate &date);

    TSchedCalendarOptions Options() const { return m_options; }
    void SetOptions(TSchedCalendarOptions options) { m_options = options; }
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day) { m_firstDay = day; }

    // The selected range (multiple selection): the anchor and the moving end, either unset.
    QDate RangeLow() const;
    QDate RangeHigh() const;
    bool SetAnchor(const QDate &date);
    bool SetMovingEnd(const QDate &date);
    // A click on a day: it becomes the date; with multiple selection Shift extends the range,
    // otherwise the range starts again there.
    void ClickDay(const QDate &date, bool shift);
    // The arrows: the month before or after, on its 1st, the range's moving end cleared.
    void StepMonth(int months);

    int cellWidth() const;
    int cellHeight() const;
    int titleHeight() const;
    int columns() const;
    int rows() const;
    QSize size() const;
    void setClientSize(const QSize &size) { m_client = size; }
    QSize clientSize() const { return m_client; }

    QDate firstGridDate() const;
    int weekNumber(int row) const;
    bool isPainted(const QDate &date) const;
    bool isSelected(const QDate &date) const;

    QRect titleRect() const;
    QRect prevArrowRect() const;
    QRect nextArrowRect() const;
    // The region at a row (0..6) and a column (0..7); cpNone where the options hide it.
    TSchedCalendarHitParams cell(int row, int column, const QDate &today) const;
    TSchedCalendarHitParams hitTest(const QPoint &point, const QDate &today) const;

private:
    const SchedTextMetrics &m_metrics;
    int m_year;
    int m_month;
    int m_day;
    QDate m_anchor;
    QDate m_movingEnd;
    TSchedCalendarOptions m_options =
        coShowWeekNumbers | coShowDays | coPaintNextMonth | coPaintPrevMonth;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
    QSize m_client;
};

} // namespace tolvane::scheduler
