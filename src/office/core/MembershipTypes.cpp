#include "office/core/MembershipTypes.h"

#include "platform/core/Trim.h"
#include "refeditor/core/PostedRow.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Select membershipTypesOrder()
{
    return Select().orderBy({fields::Membership::MembTypeUniq});
}

int invalidMembershipType(const Row &type)
{
    return trimText(type.text(fields::Membership::MemberTypeDesc)).isEmpty() ? 1 : 0;
}

Result<qint32> postMembershipType(CurrentRow &type)
{
    return refeditor::postCurrentRow(
        type, QStringLiteral("Unable to INSERT new record in the Member Type table [TL:L10444]"),
        QStringLiteral("Unable to UPDATE record in the Member Type table [TL:L10444]"));
}

// A member holds the position of its type in the list, not the type's key: when a type
// goes, the members of the types after it follow them to their new positions in the same
// transaction, so that nobody silently changes type.
Result<> deleteMembershipType(qint32 key)
{
    const QString failed = QStringLiteral("Unable to DELETE Member Type ecord. [TL:L10370]");
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(failed);
    const Table types(tables::Membership);
    const Result<QList<Row>> listed = types.rows(membershipTypesOrder());
    if (!listed)
        return listed.failure().withMessage(failed);
    qint32 position = 0;
    for (qsizetype i = 0; i < listed->size() && position == 0; ++i) {
        if (listed->at(i).key() == key)
            position = qint32(i + 1);
    }
    if (const Result<> removed = types.remove(key); !removed)
        return removed.failure().withMessage(failed);
    if (position > 0) {
        namespace member = fields::personaldetails;
        const Result<int> followed =
            Table(tables::personaldetails)
                .add(member::MemberTypeNo, -1,
                     Select().where(member::MemberTypeNo, Select::Compare::Greater, position));
        if (!followed)
            return followed.failure().withMessage(failed);
    }
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failed);
    return {};
}

} // namespace tolvane::office
