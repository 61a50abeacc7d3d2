#pragma once

#include "scheduler/core/WeekLayout.h"
#include "scheduler/ui/SchedDaysView.h"
#include "scheduler/ui/WeekViewPainter.h"

namespace tolvane::scheduler {

// The week view: the seven days of a week in two columns of boxes, the weekend sharing one,
// each day's sessions one line apiece. Its geometry and hit tests are WeekLayout's.
class TSchedWeekView : public SchedDaysView
{
    Q_OBJECT

public:
    explicit TSchedWeekView(QWidget *parent = nullptr);

    const WeekLayout &Layout() const { return m_layout; }
    // A day of the week shown; an invalid date stands for today.
    QDate StartDate() const { return m_startDate; }
    void SetStartDate(const QDate &date);
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day);
    // The scroll bar's range; invalid dates stand for a year before and after today.
    void SetScrollDates(const QDate &min, const QDate &max);
    void SetMoreButtons(bool up, bool down);

    // Paints the shown week onto any painter within `rect`: on paper without fills,
    // selection or buttons.
    void PaintWeek(QPainter &painter, const QRect &rect, bool printing) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    void ReloadItems() override;
    QRect EditRect(TSchedItem *item) const override;
    bool RevealItem(TSchedItem *item) override;
    void ShowSelectedDay(const QDate &current) override;
    QList<TSchedItem *> ItemsToDelete() const override;
    void UpdateScrollBar() override;
    void ScrollBarMoved(int value) override;
    QDate FirstShownDay() const override;
    QDate DayAt(const QPoint &point) const override;
    QString HintAt(const QPoint &point, QRect &part) const override;
    void ScrollWeeks(int weeks) override;
    TSchedDragMode DragModeAt(const QPoint &point) const override;

private:
    void ShowWeekOf(const QDate &day);
    void MoveCurrent(const QDate &day, bool extend);
    bool KeyTab(bool forward);
    void ClickMore(int index, bool up, bool byMouse);

    WeekLayout m_layout;
    QDate m_startDate;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
    QDate m_minScroll;
    QDate m_maxScroll;
};

} // namespace tolvane::scheduler
