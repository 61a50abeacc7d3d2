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

// A member holds the position of its type in the list, not the type's key: when a type
// goes, the members of the types after it follow them to their new positions in the same
// transaction, so that nobody silently changes type.
DbResult deleteMembershipType(qint32 key)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    const Table types(u"Membership");
    const DbExpected<QList<Row>> listed = types.rows(membershipTypesOrder());
    if (!listed)
        return listed.error();
    qint32 position = 0;
    for (qsizetype i = 0; i < listed->size() && position == 0; ++i) {
        if (listed->at(i).key() == key)
            position = qint32(i + 1);
    }
    if (const DbResult removed = types.remove(key); !removed)
        return removed;
    if (position > 0) {
        const DbExpected<int> followed =
            Table(u"personaldetails")
                .add(u"MemberTypeNo", -1,
                     Select().where(u"MemberTypeNo", Select::Compare::Greater, position));
        if (!followed)
            return followed.error();
    }
    return transaction.commit();
}

} // namespace tolvane::office
