#pragma once

#include "platform/core/ReportDefinition.h"
#include "reports/core/RegisterReports.h"

#include <QString>

namespace tolvane::reports {

// The full register: landscape, a line a month with the 31 day cells and the month's TOTAL,
// a group a member. `name` is the form's file name ("registermonth" ...).
report::ReportDefinition registerFullForm(const RegisterReport &report, const QString &name);
// The brief register of a period: portrait, a line a month with its total only.
report::ReportDefinition registerBriefForm(const RegisterReport &report);

} // namespace tolvane::reports
