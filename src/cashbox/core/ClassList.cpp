/*
 * Gathers the class list from the desk's bookings, the centre's details and the session and pay
 * handed in, and writes nothing. It reads the live cashbook rows, so it must run before
 * closeSession deletes them.
 */
#include "cashbox/core/ClassList.h"

#include "cashbox/core/DeskTotals.h"
#include "platform/core/Formats.h"
#include "storage/core/Fields.h"

namespace tolvane::cashbox {

Result<ClassList> classList(const Desk &desk, const std::optional<DaySession> &session,
                            const std::optional<InstructorPay> &pay)
{
    const Result<QList<Row>> bookings = deskBookings(desk);
    if (!bookings)
        return bookings.failure();
    const Result<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.failure();
    ClassList list;
    list.centre = *centre;
    list.day = desk.day;
    // Session 12 at 18:30 with the caption Juniors gives "( 18:30:00 ) Juniors (12)". The number
    // is filled in before the texts are joined, so a "%1" inside a caption is left alone.
    list.sessionTitle =
        session ? (session->entry() + QStringLiteral(" (%1)").arg(session->id)).trimmed()
                : QStringLiteral("* CLASS NAME UNAVAILABLE *");
    for (const Row &booking : *bookings)
        list.lines.append({booking.text(fields::cashbook::CbSurname),
                           booking.text(fields::cashbook::CbFirstname),
                           booking.integer(fields::cashbook::CbPerson),
                           booking.money(fields::cashbook::CbMoneyValue),
                           booking.text(fields::cashbook::CbCode)});
    list.balance = sumOf(*bookings, fields::cashbook::CbMoneyValue);
    // Pay without a session, or pay of zero, leaves the payment empty.
    if (session && pay && !pay->amount.isZero())
        list.payment = ClassListPayment{pay->instructor, pay->amount};
    return list;
}

QString classListingDateLine(const QDate &day)
{
    return QStringLiteral("CLASS SCHEDULE LISTING FOR ") + formatDate(day);
}

} // namespace tolvane::cashbox
