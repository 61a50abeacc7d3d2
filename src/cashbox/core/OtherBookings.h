#pragma once

#include "cashbox/core/Desk.h"
#include "cashbox/core/DeskOutcome.h"
#include "storage/core/Row.h"
#include "storage/core/Money.h"

#include <QList>
#include <optional>

namespace tolvane::cashbox {

// The ways of booking besides "&Register", the member's own fee category, and the day's
// booking list. Each booking writes its rows and its till line in one transaction.

// A guest's amount as typed: a money value of 0 or more; nullopt for an empty, unreadable or
// negative amount.
std::optional<Money> bookingAmount(const QString &typed);
// The guest step's refusal of an empty name or an amount that bookingAmount() refuses.
QString guestEntryProblem(const QString &name, const QString &typedAmount);

// A guest booking "G" (CbPerson 0, first name "** GUEST STUDENT **") and its till line.
DeskOutcome bookGuest(const Desk &desk, const QString &name, Money amount);
// The member booked "UN" with an amount that is not in the fee list.
DeskOutcome bookUnlisted(const Desk &desk, qint32 member, const QString &typedAmount);
// The member booked this once under another category (not a reserved one), chosen by its key.
DeskOutcome bookTemporary(const Desk &desk, qint32 member, qint32 feeKey,
                          const QString &chosenText);
// The member booked "00" at 0 with the fee owed at the chosen category's value.
DeskOutcome bookNoMoney(const Desk &desk, qint32 member, qint32 feeKey, const QString &chosenText);
// Makes the chosen category the member's own; nothing is booked. "PX" is accepted here.
DeskOutcome changeFeeCategory(qint32 member, qint32 feeKey);

// The question asked before a booking is deleted.
QString deleteBookingQuestion(const Row &booking);
// Deletes a booking and the booked member's owed fee of the desk's day together; the
// booking's till line stays. Returns the message to show, empty on success.
QString deleteBooking(const Desk &desk, qint32 bookingKey);

// The position of the first member whose surname begins with the text, case ignored; -1 when
// there is none. The text is compared as it stands, wildcards and quotes included.
int findSurname(const QList<Row> &members, const QString &text);

} // namespace tolvane::cashbox
