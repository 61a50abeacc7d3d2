#pragma once

#include "scheduler/core/AllViewChoice.h"
#include "scheduler/core/TSchedSelDates.h"

#include <QWidget>

namespace tolvane::scheduler {

class TSchedDayView;
class TSchedItem;
class TSchedMonthView;
class TSchedServer;
class TSchedWeekView;

// The calendar page's one view: a day, a week and a month view over one store, showing the one
// that suits the selected days. The owner selects days (or a mode) and reaches the inner
// views directly for what only one of them has.
class TSchedAllView : public QWidget
{
    Q_OBJECT

public:
    explicit TSchedAllView(QWidget *parent = nullptr);

    TSchedDayView *DayView() const { return m_dayView; }
    TSchedWeekView *WeekView() const { return m_weekView; }
    TSchedMonthView *MonthView() const { return m_monthView; }
    // The selected days; every change shows the view that suits them.
    TSchedSelDates &SelDates() { return m_selDates; }

    TSchedViewMode ViewMode() const { return m_viewMode; }
    // Selects the days of the mode around the shown ones.
    void SetViewMode(TSchedViewMode mode);
    TSchedWeekDays WorkDays() const { return m_workDays; }
    void SetWorkDays(TSchedWeekDays days);
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day);
    void SetServer(TSchedServer *server);
    void SetReadOnly(bool readOnly);

Q_SIGNALS:
    void OnEditItem(tolvane::scheduler::TSchedItem *item);
    void OnNewItem();
    void OnViewModeChange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ChooseView();
    void ShowMode(TSchedViewMode mode, bool always);
    QDate ReferenceDate() const;

    TSchedSelDates m_selDates;
    TSchedDayView *m_dayView;
    TSchedMonthView *m_monthView;
    TSchedWeekView *m_weekView;
    TSchedViewMode m_viewMode = vmDay;
    TSchedWeekDays m_workDays =
        weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday});
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
};

} // namespace tolvane::scheduler
