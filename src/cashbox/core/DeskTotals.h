#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

namespace tolvane::cashbox {

// The desk's bookings: the cashbook.DB rows of the desk group and the desk's year whose CbMonth
// and CbDay, read as whole numbers, are the desk's month and day; by surname and first name.
Result<QList<Row>> deskBookings(const Desk &desk);
// The accounts.DB rows of the day (AccountMonth and AccountDay read as whole numbers), in
// year, month and day order.
Result<QList<Row>> dayAccounts(const QDate &day);
// The class bookings of one scheduled session (ClassBookingID = the session's Id).
Result<QList<Row>> sessionClassBookings(qint32 sessionId);

// Whether any stock item has a count above 0 (a scanned stock label can be sold); a negative
// count is no stock.
Result<bool> stockInHand();

// The sum of a money field over rows, exact to the ten-thousandth.
Money sumOf(const QList<Row> &rows, Field field);
// The same for a sum that is written: none when it would pass the largest amount a money field
// keeps, so that a total is never stored rounded or wrapped round to a wrong amount.
std::optional<Money> checkedSum(const QList<Row> &rows, Field field);
// Refuses (Maximum, naming the field) an amount past the largest a money field keeps: what the
// desk's shared writers answer before they write a sum.
Result<> amountFits(Money amount, TableId table, Field field);

// The places left in a session: its group's maximum less its class bookings and the desk's
// bookings, never below 0. A member booked into the class and then at the desk counts twice.
int placesRemaining(int maximum, int classBookings, int deskBookings);

} // namespace tolvane::cashbox
