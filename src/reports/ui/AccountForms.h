#pragma once

#include "platform/core/ReportDefinition.h"
#include "reports/core/AccountReports.h"

namespace tolvane::reports {

// The month's accounts: credits and debits, each with its balance, under the heading.
report::ReportDefinition accountsMonthForm(const AccountReport &report);
// The year's and the period's accounts: each month's credits and debits on pages of their own.
report::ReportDefinition accountsYearForm(const AccountReport &report);
report::ReportDefinition accountsPeriodForm(const AccountReport &report);

} // namespace tolvane::reports
