/*
 * Gathers a card's values from the member's stored row and then the centre's details, and hands
 * back the failure of whichever read fails first, so that no half-filled card is returned.
 */
#include "cashbox/core/MembershipCard.h"

#include "cashbox/core/CentreDetails.h"
#include "members/core/MemberLookups.h"
#include "storage/core/Fields.h"

namespace tolvane::cashbox {

namespace pd = fields::personaldetails;

namespace {

QString pretty(const QString &text)
{
    // Only the very first letter is raised: "MARY ANN" becomes "Mary ann"; an empty text stays
    // empty.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

QString memberCardBarcode(qint32 member)
{
    // Member 1234 gives "00001234".
    return QString::number(member).rightJustified(8, u'0');
}

Result<MembershipCard> membershipCard(qint32 member)
{
    const Result<std::optional<Row>> found = members::findMember(member);
    if (!found)
        return found.failure();
    if (!*found)
        return Failure::message(QStringLiteral("Unable to display card [CB:L1379]"));
    const Result<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.failure();
    const Row &row = **found;
    return MembershipCard{centre->name,
                          row.key(),
                          pretty(row.text(pd::Firstname)) + u' ' + pretty(row.text(pd::Surname)),
                          row.date(pd::DOB),
                          row.date(pd::Licenceexpiry),
                          row.bytes(pd::Image)};
}

} // namespace tolvane::cashbox
