#pragma once

#include "platform/core/ReportDefinition.h"
#include "reports/core/PurchaseOrder.h"

namespace tolvane::reports {

// The purchase order on the centre's letter paper: the top of every page stays blank for the
// printed letterhead.
report::ReportDefinition purchaseOrderForm(const PurchaseOrder &order);

} // namespace tolvane::reports
