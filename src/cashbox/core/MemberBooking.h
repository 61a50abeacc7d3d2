#pragma once

#include "cashbox/core/Desk.h"
#include "cashbox/core/DeskOutcome.h"
#include "storage/core/Row.h"

#include <optional>

namespace tolvane::cashbox {

// The warning for a member already booked at the desk today.
QString alreadyRegisteredWarning(const Row &member);

// The member's cbextras.DB row, created at his first visit to the desk with the desk group,
// his names and no fee category yet ("NOT DEFINED YET").
DbExpected<Row> openMemberExtras(const Row &member, qint32 deskGroup);

// The fee text shown with the member: the category and its value, the category alone for a
// prepaid category, "Pre-Paid" after a prepaid ticket was scanned.
QString feeText(const Row &extras, bool prepaidScan);

// Whether the member owes fees of any day.
DbExpected<bool> owesFees(qint32 member);

// "&Register": books the member for the desk's day under his own category (or "PX" after a
// prepaid ticket was scanned): the booking and its till line "Session Fees ", and for a
// category coded "00" the owed fee, all or none. The member's LastTrainDate becomes the
// computer's date, kept even when the prepaid booking is then refused.
DeskOutcome registerMember(const Desk &desk, qint32 member, bool prepaidScan);

} // namespace tolvane::cashbox
