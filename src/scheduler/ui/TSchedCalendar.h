#pragma once

#include "scheduler/core/CalendarLayout.h"
#include "scheduler/ui/CalendarPainter.h"
#include "scheduler/ui/FontTextMetrics.h"

#include <QWidget>

namespace tolvane::scheduler {

class TSchedMonthSelector;

// A month calendar: a title with the month and arrows to the months beside it, weekday
// initials, week numbers and six weeks of days. A click or the arrow keys choose the date;
// with multiple selection Shift and dragging select a range; a click on the title pops up a
// month selector.
class TSchedCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit TSchedCalendar(QWidget *parent = nullptr);

    const CalendarLayout &Layout() const { return m_layout; }
    int Year() const { return m_layout.Year(); }
    int Month() const { return m_layout.Month(); }
    int Day() const { return m_layout.Day(); }
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    QDate Date() const { return m_layout.Date(); }
    void SetDate(const QDate &date);
    TSchedCalendarOptions Options() const { return m_layout.Options(); }
    void SetOptions(TSchedCalendarOptions options);
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_layout.FirstDayOfWeek(); }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day);
    const TSchedCalendarColors &Colors() const { return m_colors; }
    void SetColors(const TSchedCalendarColors &colors);
    QDate RangeLow() const { return m_layout.RangeLow(); }
    QDate RangeHigh() const { return m_layout.RangeHigh(); }
    void SetRange(const QDate &anchor, const QDate &movingEnd);
    TSchedMonthSelector *MonthSelector() const { return m_selector; }
    // The owner's drawing before and after the whole calendar and each of its regions.
    void SetOnCustomDraw(CustomDraw draw);
    void SetOnCustomDrawItem(CalendarCustomDrawItem draw);

    // Paints the calendar onto any painter within `rect`, its grid sized by the painter's font
    // and its title as wide as the rectangle; on paper without fills, selection, today's frame
    // or arrows.
    void PaintCalendar(QPainter &painter, const QRect &rect, bool printing) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CalendarPaintState PaintState(const QFont &font, bool printing) const;
    void FitSize();
    void Changed();

    TSchedCalendarColors m_colors;
    FontTextMetrics m_metrics;
    CalendarLayout m_layout;
    TSchedMonthSelector *m_selector;
    CustomDraw m_onCustomDraw;
    CalendarCustomDrawItem m_onCustomDrawItem;
};

} // namespace tolvane::scheduler
