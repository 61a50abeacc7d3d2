#pragma once

#include "platform/core/ReportDefinition.h"
#include "storage/core/Row.h"

#include <QList>

namespace tolvane::cashbox {

// "PRE PAY TICKETS": the A4 prepaid tickets of one purchase, two columns of framed tickets, each
// numbered "OF" the number of tickets, with the ticket's bar code and the member number. The
// price is not printed.
report::ReportDefinition prepaidTicketsReport(const QList<Row> &tickets);

} // namespace tolvane::cashbox
