#pragma once

#include "cashbox/core/CentreDetails.h"
#include "platform/core/ReportDefinition.h"
#include "storage/core/Row.h"

#include <QDate>
#include <QList>

namespace tolvane::cashbox {

// The sales receipt of the open till: the centre's details, one line per till line in the
// order they were added, the total, and the boxes the cashier ticks for the way it was paid.
// Printing it leaves the till as it is.
report::ReportDefinition receiptReport(const CentreDetails &centre, const QList<Row> &lines,
                                       const QDate &printed);

} // namespace tolvane::cashbox
