#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <optional>

namespace tolvane::cashbox {

// The member's cbextras.DB row, created at his first visit to the desk with the desk group,
// his names and no fee category yet ("NOT DEFINED YET").
Result<Row> openMemberExtras(const Row &member, qint32 deskGroup);

// The fee text shown with the member: the category and its value, the category alone for a
// prepaid category, "Pre-Paid" after a prepaid ticket was scanned.
QString feeText(const Row &extras, bool prepaidScan);

// Whether the member owes fees of any day.
Result<bool> owesFees(qint32 member);

// "&Register", step by step; the booking session runs them in this order.

// The member's own fee category: his extras row and the category its key names, with the
// category's current code (trimmed) and value. Refused ("[CB:L0220]") without a category or when
// it no longer exists, and ("[CB:L0089]") for a guest or unlisted code.
struct OwnCategory
{
    Row extras;
    QString code;
    Money value;
};
Result<OwnCategory> ownCategory(qint32 member);

// The member's LastTrainDate becomes the computer's date; kept even when the booking is then
// refused or fails. The message when it cannot be written; the registration goes on.
Result<> markTrainedToday(Row &extras);

// A prepaid booking is allowed while the member has prepaid sessions left.
Result<> prepaidAllowed(const Row &extras);

// Books the member for the desk's day under his own category, or "PX" after a prepaid ticket
// was scanned or when his category is prepaid (at his PrePaidValue): the booking and its till
// line "Session Fees ". An own category coded "00" is booked as "&No Money" books it (amount 0,
// owed, its "Owing Session Fees " till line at 0) with the owed fee at the category's value.
// All of it or none; the failing step's message, or the already-registered warning when another
// desk booked the member since he was found.
Result<> bookOwnCategory(const Desk &desk, const OwnCategory &category, bool prepaid);

} // namespace tolvane::cashbox
