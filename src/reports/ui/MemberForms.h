#pragma once

#include "platform/core/ReportDefinition.h"
#include "reports/core/MemberReports.h"

namespace tolvane::reports {

// The member forms that list one member a line: the licence expiry listings (of members in
// training or of all) and the listing of members without a licence.
enum class MemberLinesForm
{
    LicenceExpiry,    // members in training
    LicenceExpiryAll, // every member
    NoLicence,
};

report::ReportDefinition memberLinesForm(const MemberReport &report, MemberLinesForm form);

// The member listing: a block a member with his address, licence, contacts, grade and picture.
report::ReportDefinition memberListingForm(const MemberReport &report);

} // namespace tolvane::reports
