#include "cashbox/core/CentreDetails.h"

#include "platform/core/MoneyText.h"
#include "storage/core/Table.h"

#include <QStringList>

namespace tolvane::cashbox {

DbExpected<CentreDetails> centreDetails()
{
    const DbExpected<std::optional<Row>> found = Table(u"clubnames").first();
    if (!found)
        return found.error();
    CentreDetails centre;
    if (!*found)
        return centre;
    const Row &row = **found;
    centre.name = row.text(u"Clubname");
    QStringList parts;
    // Every part in its place, an empty one too, as on the sales receipt.
    for (const char16_t *field : {u"Address1", u"Address2", u"Address3", u"County", u"Postcode"})
        parts.append(row.text(field));
    centre.addressLine = parts.join(u',');
    centre.vatRegistration = row.text(u"VATreg");
    centre.companyNumber = row.text(u"CompanyReg");
    if (!row.isNull(u"Percentpayment"))
        centre.percentPayment = row.integer(u"Percentpayment");
    centre.minimumPayment = parseMoney(row.text(u"Minimumpayment")).value_or(Money());
    return centre;
}

DbExpected<QString> sessionInstructor(qint32 sessionId)
{
    const DbExpected<std::optional<Row>> session = Table(u"sched").get(sessionId);
    if (!session)
        return session.error();
    if (!*session)
        return QString();
    const DbExpected<std::optional<Row>> booking =
        Table(u"events").first(Select(u"idxScheduleID").key({sessionId}));
    if (!booking)
        return booking.error();
    if (!*booking)
        return QString();
    const DbExpected<std::optional<Row>> instructor =
        Table(u"instructor").get((*booking)->integer(u"InstructorID"));
    if (!instructor)
        return instructor.error();
    return *instructor ? (*instructor)->text(u"Clubinstructor") : QString();
}

} // namespace tolvane::cashbox
