#pragma once

#include "office/core/Invoices.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::office {

// The printed invoice, in the layout of its kind: the date, the number, the address, what was
// sold, and the terms at the foot of the page.
report::ReportDefinition invoiceReport(const InvoiceForm &form);

} // namespace tolvane::office
