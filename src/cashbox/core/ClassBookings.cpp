#include "cashbox/core/ClassBookings.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

DbResult submitOne(const Table &classBookings, const Row &booking, qint32 sessionId)
{
    const qint32 member = booking.integer(u"CbPerson");
    if (member != 0) {
        const DbExpected<std::optional<Row>> booked = classBookings.first(
            Select(u"idxPersonID").key({member}).where(u"ClassBookingID", sessionId));
        if (!booked)
            return booked.error();
        if (*booked) {
            Row row = **booked;
            row.set(u"MoneyValue", booking.money(u"CbMoneyValue"));
            row.set(u"AttendedYN", true);
            return classBookings.post(row).result();
        }
    }
    return classBookings
        .insert({{u"ClassBookingID", sessionId},
                 {u"Surname", booking.text(u"CbSurname")},
                 {u"Firstname", booking.text(u"CbFirstname")},
                 {u"PersonID", member},
                 {u"MoneyValue", QVariant::fromValue(booking.money(u"CbMoneyValue"))},
                 {u"AttendedYN", true}})
        .result();
}

} // namespace

DeskResult submitClassBookings(const QList<Row> &bookings, qint32 sessionId)
{
    const Table classBookings(u"classbooking");
    const DbExpected<int> booked =
        classBookings.count(Select().where(u"ClassBookingID", sessionId));
    const QString tag =
        booked && *booked == 0 ? QStringLiteral("[CB:L5609]") : QStringLiteral("[CB:L5666]");
    const auto failed = [&tag] {
        return DeskMessage::message(
            QStringLiteral("1 error(s) occurred while submitting class booking records. ") + tag);
    };
    if (!booked)
        return failed();
    for (const Row &booking : bookings) {
        if (!submitOne(classBookings, booking, sessionId))
            return failed();
    }
    return {};
}

} // namespace tolvane::cashbox
