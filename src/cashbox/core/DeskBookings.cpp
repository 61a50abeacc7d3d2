/*
 * Selects the desk's cashbook rows and adds up their money.
 */
#include "cashbox/core/DeskBookings.h"

#include "platform/core/Table.h"

namespace tolvane::cashbox {

Select deskBookingSelect(const Desk &desk)
{
    Select select(u"idxCBSF");
    // The day is matched as padded text, so the 5th is looked for as "05".
    select.where(u"CbYear", desk.yearText())
        .where(u"CbMonth", desk.monthText())
        .where(u"CbDay", desk.dayText())
        .where(u"CbClubnumber", desk.group);
    return select;
}

DbExpected<QList<Row>> deskBookings(const Desk &desk)
{
    return Table(u"cashbook").rows(deskBookingSelect(desk));
}

Money bookingTotal(const QList<Row> &bookings)
{
    // Starts at zero, which is the total of an empty list.
    Money total;
    for (const Row &booking : bookings)
        total += booking.money(u"CbMoneyValue");
    return total;
}

} // namespace tolvane::cashbox
