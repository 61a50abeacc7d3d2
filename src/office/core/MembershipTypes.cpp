#include "office/core/MembershipTypes.h"

#include "platform/core/Trim.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Select membershipTypesOrder()
{
    return Select().orderBy({QStringLiteral("MembTypeUniq")});
}

int invalidMembershipType(const Row &type)
{
    return trimText(type.text(u"MemberTypeDesc")).isEmpty() ? 1 : 0;
}

DbResult deleteMembershipType(qint32 key)
{
    return Table(u"Membership").remove(key);
}

} // namespace tolvane::office
