#pragma once

#include "cashbox/core/DailyAccounts.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::cashbox {

// The daily accounts of the end of day ("Accounts Printing"): the credits, then the debits,
// each with its balance.
report::ReportDefinition dailyAccountsReport(const DailyAccounts &accounts);

} // namespace tolvane::cashbox
