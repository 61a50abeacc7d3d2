#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Row.h"
#include "storage/core/Table.h"

#include <optional>

namespace tolvane::cashbox {

// The rows a booking at the desk writes, shared by every way of booking a member.

// The warning for a member already booked at the desk today.
QString alreadyRegisteredWarning(const Row &member);

// The member's cbextras.DB row, when he has one.
Result<std::optional<Row>> memberExtras(qint32 member);
// The member's booking of the desk's day and group, when there is one.
Result<std::optional<Row>> memberBookingOfDay(const Desk &desk, qint32 member);
// The member's owed fee of the desk's day, when there is one.
Result<std::optional<Row>> owedFeeOfDay(const Desk &desk, qint32 member);

// A new cashbook.DB or cbowing.DB row of the desk's day and group for a member (0 for a
// guest) with his names, not yet written.
Row newDayRow(const Table &table, const Desk &desk, qint32 member, const QString &surname,
              const QString &firstname);

struct BookingValues
{
    QString code;
    Money amount;
    bool owes = false;
};

// Refused with the already-registered warning when the member (of this extras row) has a
// booking of the desk's day, and with readFailed when that cannot be read. Asked inside the
// booking's transaction, which holds the write lock: a member found at two desks at once is
// booked by the first desk only, and the second writes nothing.
Result<> notBookedToday(const Desk &desk, const Row &extras, const QString &readFailed);

// Adds the member's booking of the desk's day with these values and the names of his extras row.
Result<> addMemberBooking(const Desk &desk, const Row &extras, const BookingValues &values);

// Sets the member's owed fee of the desk's day (`owed`, as owedFeeOfDay found it) to this value
// and code, or adds one with the given names when there is none.
Result<> writeOwedFee(const Desk &desk, const std::optional<Row> &owed, qint32 member,
                      const QString &firstname, const QString &surname, Money value,
                      const QString &code);

} // namespace tolvane::cashbox
