#include "members/core/MemberCopy.h"

#include "members/core/MemberRecords.h"

#include <initializer_list>

namespace tolvane::members {

CopyParts CopyParts::none()
{
    return {false, false, false, false, false, false, false, false};
}

Row copiedMemberRow(const Row &source, const CopyParts &parts, QDate today)
{
    Row row = newMemberRow(today);
    const auto copy = [&](bool ticked, std::initializer_list<QStringView> fields) {
        if (!ticked)
            return;
        for (QStringView field : fields)
            row.set(field, source.value(field));
    };
    copy(parts.surname, {u"Surname"});
    copy(parts.address, {u"Address1", u"Address2", u"Address3", u"County", u"Postcode"});
    copy(parts.nextOfKin, {u"Nextofkin"});
    copy(parts.telephone, {u"Telephone"});
    copy(parts.mobile, {u"Mobile"});
    copy(parts.email, {u"Email"});
    copy(parts.group, {u"Clubname", u"Clubnumber", u"ClubType"});
    if (!parts.group) {
        row.set(u"ClubType", 0);
        row.set(u"Clubnumber", 0);
    }
    copy(parts.membershipType, {u"MemberTypeDesc", u"MemberTypeNo"});
    if (!parts.membershipType)
        row.set(u"MemberTypeNo", 0);
    return row;
}

} // namespace tolvane::members
