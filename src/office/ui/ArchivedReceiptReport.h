#pragma once

#include "office/core/CashboxReceipts.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::office {

// The sales receipt of an archived till: the centre, the till's lines as the cashbox stored
// them in Courier under the three headings, and the till's date, time and number. Unlike the
// receipt of the open till it has no amounts of its own, no total and no payment boxes.
report::ReportDefinition archivedReceiptReport(const ArchivedReceipt &receipt);

} // namespace tolvane::office
