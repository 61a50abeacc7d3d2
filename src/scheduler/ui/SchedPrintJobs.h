#pragma once

#include "platform/core/ReportPages.h"
#include "scheduler/core/SchedPrintRequest.h"
#include "storage/core/Result.h"

#include <QImage>

namespace tolvane::scheduler {

// A print job's page: "Tolvane Scheduler" at the top left, the view as it is shown, and the
// user's name, the page number and the date along the foot.
report::ReportPages schedulePrintPages(const SchedPrintRequest &request, const QImage &view,
                                       const QString &userName, const QDate &today);

// Prints the pages on the first installed printer.
Result<> printSchedulePages(const report::ReportPages &pages);

// The name of the user running the program.
QString currentUserName();

} // namespace tolvane::scheduler
