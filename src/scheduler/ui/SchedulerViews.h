#pragma once

#include "scheduler/core/SchedPrintRequest.h"
#include "scheduler/core/TSchedViewMode.h"
#include "scheduler/core/ViewRequests.h"

#include <QDateTime>
#include <QMap>
#include <QStackedWidget>
#include <functional>
#include <optional>

namespace tolvane::scheduler {

class TSchedDayView;
class TSchedItem;
class TSchedServer;

// What the main window needs from the view of one mode: the widget, the times of a new
// session made from it, and its print job (none when the mode prints nothing).
struct SchedViewPage
{
    QWidget *widget = nullptr;
    std::function<NewSessionTimes()> newSession;
    std::function<std::optional<SchedPrintRequest>()> printJob;
};

// The views of the scheduler page, one per mode, one shown at a time: the day view for the
// day and work-week modes, and each other view once it is added with AddView. A view asks for
// the session editor through RequestNewItem and RequestEditItem. The week and month views
// are added at creation.
class SchedulerViews : public QStackedWidget
{
    Q_OBJECT

public:
    SchedulerViews(TSchedServer &server, QWidget *parent = nullptr);

    // The centre's working hours, which the day view marks.
    static QTime WorkStart() { return QTime(9, 0); }
    static QTime WorkFinish() { return QTime(21, 0); }

    TSchedDayView *DayView() const { return m_dayView; }
    void AddView(TSchedViewMode mode, const SchedViewPage &page);

    TSchedViewMode ViewMode() const { return m_mode; }
    // False when the mode has no view; the view shown stays.
    bool SetViewMode(TSchedViewMode mode);

    NewSessionTimes NewSession() const;
    std::optional<SchedPrintRequest> SelectPrintJob() const;
    // The date of the day view's first column.
    QDate FirstDayShown() const;
    void ShowDay(const QDate &date);

    void RequestNewItem() { Q_EMIT OnNewItem(); }
    void RequestEditItem(tolvane::scheduler::TSchedItem *item) { Q_EMIT OnEditItem(item); }

Q_SIGNALS:
    void OnNewItem();
    void OnEditItem(tolvane::scheduler::TSchedItem *item);

private:
    SchedViewPage dayPage(TSchedViewMode mode);
    void addWeekAndMonthViews(TSchedServer &server);

    TSchedDayView *m_dayView;
    QMap<TSchedViewMode, SchedViewPage> m_pages;
    TSchedViewMode m_mode = vmDay;
};

} // namespace tolvane::scheduler
