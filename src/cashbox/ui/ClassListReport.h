#pragma once

#include "cashbox/core/ClassList.h"
#include "cashbox/core/InstructorPay.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::cashbox {

// The class attendance list printed at the close ("Class Schedule Listing").
report::ReportDefinition classListReport(const ClassList &list);

// The minimum payment form of "&Min Payment" for the desk's day.
report::ReportDefinition minimumPaymentReport(const Desk &desk, const MinimumPaymentForm &form);

} // namespace tolvane::cashbox
