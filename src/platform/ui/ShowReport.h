#pragma once

#include "platform/core/ReportDefinition.h"
#include "platform/core/ReportPages.h"
#include "storage/core/Result.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tolvane::report {

// The printers the preview offers: the print queues of this computer, the default first, or
// the list of TOLVANE_PRINTERS when that is set.
QStringList previewPrinters();

// Lays the report out and shows it in the modal preview, returning when the preview closes.
// With TOLVANE_REPORT_DIR=dir set, no window opens: the pages are written as
// dir/NNN-<name>.pdf with the page model's text beside it as dir/NNN-<name>.txt, and the
// failure says which could not be written.
Result<> showReport(const ReportDefinition &report, QWidget *parent);
Result<> showPages(const ReportPages &pages, QWidget *parent);

} // namespace tolvane::report
