#pragma once

#include "scheduler/core/SchedPrintRequest.h"
#include "scheduler/core/ViewRequests.h"
#include "scheduler/ui/TSchedAllView.h"

#include <QTime>
#include <optional>

namespace tolvane::scheduler {

class TSchedServer;

// The scheduler page's view: the composite view over the centre's store, set up as the centre
// uses it (every day a working day, quarter-hour rows, its colours), with what the main window
// asks of the view shown: the times of a new session made from it and its print job.
class SchedulerViews : public TSchedAllView
{
    Q_OBJECT

public:
    SchedulerViews(TSchedServer &server, QWidget *parent = nullptr);

    // The centre's working hours, which the day view marks.
    static QTime WorkStart() { return QTime(9, 0); }
    static QTime WorkFinish() { return QTime(21, 0); }

    NewSessionTimes NewSession() const;
    std::optional<SchedPrintRequest> SelectPrintJob() const;
    // The date of the day view's first column.
    QDate FirstDayShown() const;
    // Shows the day alone, in the day view.
    void ShowDay(const QDate &date);
};

} // namespace tolvane::scheduler
