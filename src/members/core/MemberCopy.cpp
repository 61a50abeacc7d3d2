/*
 * Builds the row of a new member from an existing one, taking just the parts whose tick is set.
 * The ticked fields are laid over a fresh row from newMemberRow, so an unticked part keeps what
 * that row holds, apart from the group and membership type numbers.
 */
#include "members/core/MemberCopy.h"

#include "members/core/MemberRecords.h"

#include <initializer_list>

namespace tolvane::members {

CopyParts CopyParts::none()
{
    // The values go by position; a tick added to CopyParts without a value here would keep its
    // default of true.
    return {false, false, false, false, false, false, false, false};
}

Row copiedMemberRow(const Row &source, const CopyParts &parts, QDate today)
{
    Row row = newMemberRow(today);
    namespace pd = fields::personaldetails;
    const auto copy = [&](bool ticked, std::initializer_list<Field> fields) {
        if (!ticked)
            return;
        for (const Field field : fields)
            row.set(field, source.value(field));
    };
    copy(parts.surname, {pd::Surname});
    copy(parts.address, {pd::Address1, pd::Address2, pd::Address3, pd::County, pd::Postcode});
    copy(parts.nextOfKin, {pd::Nextofkin});
    copy(parts.telephone, {pd::Telephone});
    copy(parts.mobile, {pd::Mobile});
    copy(parts.email, {pd::Email});
    copy(parts.group, {pd::Clubname, pd::Clubnumber, pd::ClubType});
    // Without a group the numbers are set to 0 outright, the same values that clearGroup stores.
    if (!parts.group) {
        row.set(fields::personaldetails::ClubType, 0);
        row.set(fields::personaldetails::Clubnumber, 0);
    }
    copy(parts.membershipType, {pd::MemberTypeDesc, pd::MemberTypeNo});
    if (!parts.membershipType)
        row.set(fields::personaldetails::MemberTypeNo, 0);
    return row;
}

} // namespace tolvane::members
