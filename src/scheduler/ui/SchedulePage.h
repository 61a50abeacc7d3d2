#pragma once

#include <QWidget>

class QTabBar;
class QToolButton;

namespace tolvane::scheduler {

class DropDownCalendar;
class SchedulerViews;
class TSchedServer;

// The Scheduler page: the tool bar, the view tabs, the calendar drop-down and the views.
class SchedulePage : public QWidget
{
    Q_OBJECT

public:
    SchedulePage(TSchedServer &server, QWidget *parent = nullptr);

    SchedulerViews *views() const { return m_views; }
    QTabBar *viewTabs() const { return m_tabs; }

    // Shows the view of the tab's mode around the day shown.
    void TabControlChange(int tab);
    void sbCalendarClick();
    // Switches the tabs to "Day View".
    void showDayView();

Q_SIGNALS:
    void newSessionRequested();
    void printRequested();
    void previewRequested();
    void backRequested();

private:
    SchedulerViews *m_views;
    QTabBar *m_tabs;
    QToolButton *m_calendarButton;
    DropDownCalendar *m_calendar;
};

} // namespace tolvane::scheduler
