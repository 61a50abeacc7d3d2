/*
 * Turns the desk's bookings into attended rows of one session, one booking at a time in the order
 * given. It opens no transaction itself: when a later booking fails, the rows already written are
 * undone only by the caller's transaction, so it has to be called inside one.
 */
#include "cashbox/core/ClassBookings.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

Result<> submitOne(const Table &classBookings, const Row &booking, qint32 sessionId)
{
    const qint32 member = booking.integer(fields::cashbook::CbPerson);
    // All guests share the number 0, so looking one up could overwrite another guest's row. They
    // go straight to the insert.
    if (member != 0) {
        const Result<std::optional<Row>> booked =
            classBookings.first(Select(indexes::classbooking::idxPersonID)
                                    .key({member})
                                    .where(fields::classbooking::ClassBookingID, sessionId));
        if (!booked)
            return booked.failure();
        if (*booked) {
            Row row = **booked;
            // The money is replaced, not added to: a row holding 5.00 whose booking says 7.00 ends
            // at 7.00.
            row.set(fields::classbooking::MoneyValue,
                    booking.money(fields::cashbook::CbMoneyValue));
            row.set(fields::classbooking::AttendedYN, true);
            return classBookings.post(row).result();
        }
    }
    return classBookings
        .insert({{fields::classbooking::ClassBookingID, sessionId},
                 {fields::classbooking::Surname, booking.text(fields::cashbook::CbSurname)},
                 {fields::classbooking::Firstname, booking.text(fields::cashbook::CbFirstname)},
                 {fields::classbooking::PersonID, member},
                 {fields::classbooking::MoneyValue,
                  QVariant::fromValue(booking.money(fields::cashbook::CbMoneyValue))},
                 {fields::classbooking::AttendedYN, true}})
        .result();
}

} // namespace

Result<> submitClassBookings(const QList<Row> &bookings, qint32 sessionId)
{
    const Table classBookings(tables::classbooking);
    const Result<int> booked =
        classBookings.count(Select().where(fields::classbooking::ClassBookingID, sessionId));
    // Chosen before the loop adds rows, so it stays the same for the whole run: L5609 when the
    // session had no rows yet, L5666 when it had some or when the count itself failed.
    const QString tag =
        booked && *booked == 0 ? QStringLiteral("[CB:L5609]") : QStringLiteral("[CB:L5666]");
    const auto failed = [&tag] {
        return Failure::message(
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
