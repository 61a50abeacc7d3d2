#pragma once

#include "cashbox/core/MembershipCard.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::cashbox {

// "Membership Cards": the card of one member, of credit-card size, printed at the desk with the
// member number as a Code 39 bar code.
report::ReportDefinition membershipCardReport(const MembershipCard &card);

} // namespace tolvane::cashbox
