/*
 * Sells prepaid sessions: finds the member with his extras row, prices the category, prints the
 * tickets and books the purchase. purchasePrepaidSessions() ties the later steps together and
 * grants the sessions only after the print callback has returned true. The granted count lives in
 * the extras row, where prepaidSessionsLeft() reads it. The ticket sheet is a shared table that
 * holds one set of tickets at a time, written by writeTicketSheet() and read back by
 * ticketSheet().
 */
#include "cashbox/core/PrepaidTickets.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/CentreDetails.h"
#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/DeskEntry.h"
#include "cashbox/core/MemberBooking.h"
#include "cashbox/core/Till.h"
#include "members/core/MemberLookups.h"
#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace ce = fields::cbextras;
namespace tmp = fields::temporary;

QString prepaidTicketBarcode(qint32 member)
{
    // Member 1234 gives "8000001234": the leading 8 and nine digits. Every ticket of a member
    // carries this same code, so it identifies him and not the single ticket.
    return QStringLiteral("8") + QString::number(member).rightJustified(9, u'0');
}

Result<PrepaidMember> prepaidMember(const QString &typed, qint32 deskGroup)
{
    const std::optional<qint32> number = wholeNumber(typed);
    if (!number)
        return Failure::message(QStringLiteral("Invalid member number! [CB:L8231]"));
    const Result<std::optional<Row>> member = members::findMemberInTraining(*number);
    if (!member)
        return member.failure();
    if (!*member)
        return Failure::message(
            QStringLiteral("No member found for the specified number. [CB:L8241]"));
    const Result<std::optional<Row>> existing = memberExtras(*number);
    if (!existing)
        return existing.failure();
    // The last value tells the caller whether the extras row was created by this call; here it was
    // there already.
    if (*existing)
        return PrepaidMember{**member, **existing, false};
    // A first-time buyer gets his extras row now, because grantPrepaidSessions() refuses a member
    // without one.
    const Result<Row> created = openMemberExtras(**member, deskGroup);
    if (!created)
        return created.failure().withMessage(
            QStringLiteral("Problem inserting record into Cashbox Speed table. [CB:L8290]"));
    return PrepaidMember{**member, *created, true};
}

Result<Row> priceCategory(qint32 feeKey, const QString &notFound)
{
    const Result<std::optional<Row>> fee = Table(tables::fees).get(feeKey);
    // A failed read keeps its failure and only has the text replaced; a missing row has no failure
    // to keep and gets a new one with the same text.
    if (!fee)
        return fee.failure().withMessage(notFound);
    if (!*fee)
        return Failure::message(notFound);
    return **fee;
}

Result<> setOwnCategory(const Row &extras, const Row &fee)
{
    // The change is made on a copy: the caller's row still shows the old category afterwards and
    // has to be read again or replaced.
    Row row = extras;
    row.set(ce::Uniq, fee.key());
    row.set(ce::FeeDesc, fee.text(fields::fees::TypeofFee));
    row.set(ce::FeeCode, fee.text(fields::fees::FeeCode));
    row.set(ce::FeeValue, fee.money(fields::fees::FeeValue));
    if (const Result<qint32> posted = Table(tables::cbextras).post(row); !posted)
        return posted.failure().withMessage(
            QStringLiteral("Unable to update fee details for this member. [CB:L9122]"));
    return {};
}

Result<TicketValues> ticketValues(qint32 member, Money price, int count)
{
    const Result<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.failure();
    return TicketValues{centre->name.trimmed(), prepaidTicketBarcode(member), member, price, count};
}

// The sheet is emptied and filled as one, so that a half-written sheet never prints.
Result<> writeTicketSheet(const TicketValues &tickets)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const Table sheet(tables::temporary);
    // A Select without conditions matches every row, so tickets of an earlier sale are removed
    // whoever they belonged to.
    if (const Result<int> emptied = sheet.removeRows(Select()); !emptied)
        return emptied.failure();
    // Numbered from 1 in printing order; the number is the only value that differs between the
    // rows, and ticketSheet() sorts by it. A count of 0 leaves an empty sheet.
    for (int ticket = 1; ticket <= tickets.count; ++ticket) {
        const Result<qint32> added =
            sheet.insert({{tmp::Tempcounter, ticket},
                          {tmp::Tempbarcode, tickets.barcode},
                          {tmp::Tempclubname, tickets.centreName},
                          {tmp::Tempperson, tickets.member},
                          {tmp::Tempprice, formatCurrency(tickets.price)}});
        if (!added)
            return added.failure();
    }
    return transaction.commit();
}

Result<QList<Row>> ticketSheet()
{
    return Table(tables::temporary).rows(Select().orderBy({tmp::Tempcounter}));
}

Result<> grantPrepaidSessions(const Desk &desk, qint32 member, int sessions, Money price)
{
    // The two texts split the work: the first covers everything up to the raised session count,
    // the second the account row, the till line and the commit.
    const QString speedFailed = QStringLiteral("Unable to update SPEED TABLE data. [CB:L7158]");
    const QString accountFailed = QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L7195]");
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(speedFailed);
    const Table extras(tables::cbextras);
    const Result<std::optional<Row>> found = memberExtras(member);
    // A missing row is no table error, so it gets a message of its own making, while a failed read
    // keeps its failure under the same text.
    if (!found || !*found)
        return found ? Failure::message(speedFailed) : found.failure().withMessage(speedFailed);
    Row row = **found;
    // The price replaces that of an earlier purchase, so sessions still left from then are valued
    // at the new price as well.
    row.set(ce::PrePaidValue, price);
    if (const Result<qint32> posted = extras.post(row); !posted)
        return posted.failure().withMessage(speedFailed);
    // Raised in one statement: the booking pages of another desk may be counting it down.
    if (const Result<int> raised =
            extras.add(ce::NumLessons, sessions, Select().where(ce::PersonalUnique, member));
        !raised)
        return raised.failure().withMessage(speedFailed);
    // 10 sessions at 7.50 make 75.00, booked as one sum in the account row and the till line.
    const Money paid = price.times(sessions);
    const Result<QString> code = addDeskAccountRow(
        desk,
        QString::number(sessions) + QStringLiteral(" prepaid tickets purchased by member # ") +
            QString::number(member),
        TransType::Credit, paid);
    if (!code)
        return code.failure().withMessage(accountFailed);
    if (const Result<qint32> line =
            AddTillItem(QStringLiteral("Pre-pay Session Purchase"), 1, paid, *code);
        !line)
        return line.failure().withMessage(accountFailed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(accountFailed);
    return {};
}

PurchaseOutcome purchasePrepaidSessions(const Desk &desk, qint32 member, int sessions,
                                        qint32 feeKey,
                                        const std::function<bool(const TicketValues &)> &print)
{
    // The refusals before printing return false as the first value; once the print callback has
    // been called it is true, whatever follows.
    if (sessions == 0)
        return {false,
                Failure::message(QStringLiteral("Session value cannot be zero. [CB:L6983]"))};
    const Result<Row> fee =
        priceCategory(feeKey, QStringLiteral("Unable to locate FEE details. [CB:L7174]"));
    if (!fee)
        return {false, fee.failure()};
    // Taken once and used for both the tickets and the booking, so the printed price and the price
    // charged agree even if the category changes while printing.
    const Money price = fee->money(fields::fees::FeeValue);
    const Result<TicketValues> tickets = ticketValues(member, price, sessions);
    if (!tickets)
        return {false, tickets.failure()};
    // When the callback returns false nothing is granted or charged, and the outcome carries no
    // failure.
    if (!print(*tickets))
        return {true, std::nullopt};
    // By now the tickets are printed, so a failure here comes back with true: the caller can tell
    // that tickets exist for sessions that were not booked.
    if (const Result<> granted = grantPrepaidSessions(desk, member, sessions, price); !granted)
        return {true, granted.failure()};
    return {true, std::nullopt};
}

Result<int> prepaidSessionsLeft(qint32 member)
{
    const Result<std::optional<Row>> found = memberExtras(member);
    if (!found)
        return found.failure();
    // A member without an extras row has never bought sessions and counts as 0, not as an error.
    return *found ? (*found)->integer(ce::NumLessons) : 0;
}

} // namespace tolvane::cashbox
