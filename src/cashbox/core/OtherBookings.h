#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

namespace tolvane::cashbox {

// The ways of booking besides "&Register", the member's own fee category, and the day's
// booking list. Each booking writes its rows and its till line in one transaction; a member
// booked meanwhile at another desk is refused with the already-registered warning, nothing
// written.

// A guest's amount as typed: a money value of 0 or more; nullopt for an empty, unreadable or
// negative amount.
std::optional<Money> bookingAmount(const QString &typed);
// The guest step's refusal of an empty name or an amount that bookingAmount() refuses.
QString guestEntryProblem(const QString &name, const QString &typedAmount);

// Each booking is one transaction; the failing step's message comes back.

// A guest booking "G" (CbPerson 0, first name "** GUEST STUDENT **") and its till line.
Result<> bookGuest(const Desk &desk, const QString &name, Money amount);

// The amount of "&Unlisted", refused when bookingAmount() refuses it.
Result<Money> unlistedAmount(const QString &typedAmount);
// The member booked "UN" with an amount that is not in the fee list.
Result<> bookUnlisted(const Desk &desk, qint32 member, Money amount);

// The category chosen for "&Temporary Fee" by its key: refused when none was chosen, when it is
// gone, and for a reserved code.
Result<Row> temporaryCategory(qint32 feeKey, const QString &chosenText);
// The member booked this once under that category; nothing is saved to the member.
Result<> bookTemporary(const Desk &desk, qint32 member, const Row &fee);

// The category chosen for "&No Money", refused as temporaryCategory() refuses.
Result<Row> noMoneyCategory(qint32 feeKey, const QString &chosenText);
// The member booked "00" at 0 with the fee owed at the category's value and code.
Result<> bookNoMoney(const Desk &desk, qint32 member, const Row &fee);

// Makes the chosen category the member's own; nothing is booked. "PX" is accepted here.
Result<> changeFeeCategory(qint32 member, qint32 feeKey);

// The question asked before a booking is deleted.
QString deleteBookingQuestion(const Row &booking);
// Deletes a booking and the booked member's owed fee of the desk's day together; the
// booking's till line stays. The message when it fails.
Result<> deleteBooking(const Desk &desk, qint32 bookingKey);

// The position of the first member whose surname begins with the text, case ignored; -1 when
// there is none. The text is compared as it stands, blanks, wildcards and quotes included.
int findSurname(const QList<Row> &members, const QString &text);

} // namespace tolvane::cashbox
