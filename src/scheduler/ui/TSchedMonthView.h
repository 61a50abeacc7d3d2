#pragma once

#include "scheduler/core/MonthLayout.h"
#include "scheduler/ui/SchedDaysView.h"
#include "scheduler/ui/WeekViewPainter.h"

namespace tolvane::scheduler {

class TSchedMonthSelector;

enum TSchedViewPopupKind
{
    spkNone,
    spkMonthsPopup,
};

// The month view: weeks of day cells under a row of weekday headers, a session of several days
// a bar across each week row it touches. A click on a weekday header of the focused view pops
// up a month selector that jumps to the chosen month. Its geometry is MonthLayout's.
class TSchedMonthView : public SchedDaysView
{
    Q_OBJECT

public:
    explicit TSchedMonthView(QWidget *parent = nullptr);

    const MonthLayout &Layout() const { return m_layout; }
    // A day of the first week shown; an invalid date stands for today.
    QDate StartDate() const { return m_startDate; }
    void SetStartDate(const QDate &date);
    int WeeksInView() const { return m_layout.weeks(); }
    void SetWeeksInView(int weeks);
    TSchedMonthOptions MonthOptions() const { return m_layout.options(); }
    void SetMonthOptions(TSchedMonthOptions options);
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day);
    // The weekdays shown (printing may hide the weekend).
    void SetVisibleDays(TSchedWeekDays days);
    TSchedViewPopupKind HeaderPopupKind() const { return m_popupKind; }
    void SetHeaderPopupKind(TSchedViewPopupKind kind) { m_popupKind = kind; }
    void SetScrollDates(const QDate &min, const QDate &max);
    void SetMoreButtons(bool up, bool down);
    TSchedMonthSelector *MonthSelector() const { return m_selector; }

    // Paints the shown weeks onto any painter within `rect`: on paper without fills,
    // selection or buttons.
    void PaintMonth(QPainter &painter, const QRect &rect, bool printing) const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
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
    void ShowFirstDay(const QDate &first);
    void MoveCurrent(const QDate &day, bool extend);
    QDate StepVisible(const QDate &day, int step) const;
    bool KeyTab(bool forward);
    void ClickMore();

    MonthLayout m_layout;
    TSchedMonthSelector *m_selector;
    QDate m_startDate;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
    TSchedViewPopupKind m_popupKind = spkMonthsPopup;
    QDate m_minScroll;
    QDate m_maxScroll;
    bool m_clickFocus = false;
    // A more button held down clicks again and again.
    QTimer m_moreTimer;
    int m_moreRow = -1;
    QDate m_moreDay;
    int m_moreStep = 0;
};

} // namespace tolvane::scheduler
