#pragma once

#include "platform/core/ReportDefinition.h"
#include "utilities/core/BeltOrder.h"

#include <QList>

namespace tolvane::utilities {

// "Belt Order": the members of each new grade under their belt's stock item, with the stock
// in hand at the foot of each item.
report::ReportDefinition beltOrderReport(const QList<BeltOrderLine> &lines);

} // namespace tolvane::utilities
