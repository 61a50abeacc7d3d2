#include "cashbox/core/ClassList.h"

#include "cashbox/core/DeskTotals.h"
#include "platform/core/Formats.h"

namespace tolvane::cashbox {

DbExpected<ClassList> classList(const Desk &desk, const std::optional<DaySession> &session,
                                const std::optional<InstructorPay> &pay)
{
    const DbExpected<QList<Row>> bookings = deskBookings(desk);
    if (!bookings)
        return bookings.error();
    const DbExpected<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.error();
    ClassList list;
    list.centre = *centre;
    list.day = desk.day;
    list.sessionTitle =
        session ? (session->entry() + QStringLiteral(" (%1)").arg(session->id)).trimmed()
                : QStringLiteral("* CLASS NAME UNAVAILABLE *");
    for (const Row &booking : *bookings)
        list.lines.append({booking.text(u"CbSurname"), booking.text(u"CbFirstname"),
                           booking.integer(u"CbPerson"), booking.money(u"CbMoneyValue"),
                           booking.text(u"CbCode")});
    list.balance = sumOf(*bookings, u"CbMoneyValue");
    if (session && pay && !pay->amount.isZero())
        list.payment = ClassListPayment{pay->instructor, pay->amount};
    return list;
}

QString classListingDateLine(const QDate &day)
{
    return QStringLiteral("CLASS SCHEDULE LISTING FOR ") + formatDate(day);
}

} // namespace tolvane::cashbox
