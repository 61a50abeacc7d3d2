#pragma once

#include "platform/core/ReportDefinition.h"
#include "platform/core/ReportPages.h"

namespace tolvane::report {

// Lays the report's bands out into pages, reading every record once in order (and the last
// record of a group again for its footer), and fills in the page numbers at the end. The
// totals of the definition are started again, so a definition can be laid out repeatedly.
ReportPages layoutReport(const ReportDefinition &report);

} // namespace tolvane::report
