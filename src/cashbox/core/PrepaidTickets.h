#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tolvane::cashbox {

// Selling prepaid session tickets at the desk: the member, the price of one session, the
// tickets printed, and then the sessions granted with their payment.

// The bar code of a member's prepaid ticket: "8" and the member number padded with "0" to nine
// digits.
QString prepaidTicketBarcode(qint32 member);

// The member a purchase is for, with his extras row.
struct PrepaidMember
{
    Row member;
    Row extras;
    bool extrasCreated = false; // his first visit to the desk
};

// "OK" on PURCHASE SESSIONS: the typed number as a whole number (leading zeros as on a member
// card are fine; a ticket's own bar code is no member number), a member in training with that
// number, and his extras row, created with the desk group and no category at his first visit.
Result<PrepaidMember> prepaidMember(const QString &typed, qint32 deskGroup);

// The fee category of a price-list entry, found by its key; `notFound` is the message of the
// step that looks for it.
Result<Row> priceCategory(qint32 feeKey, const QString &notFound);

// The fee code panel: the category becomes the member's own in his extras row.
Result<> setOwnCategory(const Row &extras, const Row &fee);

// What each ticket of one purchase carries.
struct TicketValues
{
    QString centreName; // trimmed
    QString barcode;
    qint32 member = 0;
    Money price; // of one session
    int count = 0;
};

Result<TicketValues> ticketValues(qint32 member, Money price, int count);

// The A4 tickets: temporary.DB emptied and one row written a ticket, numbered from 1.
Result<> writeTicketSheet(const TicketValues &tickets);
// The rows of temporary.DB, in ticket order, as the ticket report prints them.
Result<QList<Row>> ticketSheet();

// What "Purchase" came to: refused before anything was printed (the page stays as it is), or
// finished, with the tickets printed or not and the sessions granted or not; the message to
// show, if any.
struct PurchaseOutcome
{
    bool finished = false;
    std::optional<Failure> message;
};

// "Purchase" of sessions at the price of the fee category `feeKey`: the tickets are printed
// through `print` (true once they are out, after its own messages), and only then are the
// sessions granted with their payment; nothing is written when they did not print.
PurchaseOutcome purchasePrepaidSessions(const Desk &desk, qint32 member, int sessions,
                                        qint32 feeKey,
                                        const std::function<bool(const TicketValues &)> &print);

// The purchase once its tickets are printed: the member's prepaid count raised by the sessions
// bought, his prepaid price set, and the "C" account row and till line of the payment, all of
// it or none, so that sessions are never granted without their payment being recorded.
Result<> grantPrepaidSessions(const Desk &desk, qint32 member, int sessions, Money price);

// The member's prepaid sessions left.
Result<int> prepaidSessionsLeft(qint32 member);

} // namespace tolvane::cashbox
