#pragma once

#include "cashbox/core/Desk.h"
#include "platform/core/DbResult.h"
#include "platform/core/Row.h"
#include "platform/core/Select.h"
#include "shared/core/Money.h"

#include <QList>

namespace tolvane::cashbox {

// The desk's bookings: the cashbook.DB rows of the desk's day and group, by surname and first
// name. Rows of other days or groups, left from a close that did not happen, are not the
// desk's.
Select deskBookingSelect(const Desk &desk);
DbExpected<QList<Row>> deskBookings(const Desk &desk);

// The sum of CbMoneyValue of the bookings, exact to four decimals.
Money bookingTotal(const QList<Row> &bookings);

} // namespace tolvane::cashbox
