/*
 * Books guests and members under codes other than their own category, changes that category and
 * deletes bookings. The three member bookings differ only in code, amount, till text and messages,
 * which they pass to bookMemberWithCode(), where the writing is done. The caller first gets an
 * accepted amount or category from the checking functions and then passes it on, since the booking
 * functions do not check it again. Writes that belong together share one TransactionScope, and a
 * return before its commit gives up the whole step. Errors of the tables are mostly replaced by
 * the fixed message of the step that failed.
 */
#include "cashbox/core/OtherBookings.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/DeskPickers.h"
#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "members/core/MemberLookups.h"
#include "platform/core/MoneyText.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// The messages of one way of booking a member with another code.
struct CodeMessages
{
    // Shown when the booking, its till line or the commit fails.
    QString insert;
    // Shown when the member's extras row is missing or unreadable or no transaction can be opened,
    // and handed to the check for an earlier booking.
    QString keys;
};

struct MemberCodeBooking
{
    BookingValues values;
    // The text of the till line; its amount is taken from the booking values, so the two cannot
    // differ.
    QString till;
    // The owed fee's value and code (the chosen category's), for a booking without money.
    std::optional<std::pair<Money, QString>> owed;
};

// Adds the member's booking of the day with the code and its till line; for a booking without
// money also the owed fee. One transaction; refused, nothing written, when another desk booked
// the member since he was found.
Result<> bookMemberWithCode(const Desk &desk, qint32 member, const MemberCodeBooking &booking,
                            const CodeMessages &messages)
{
    const Result<std::optional<Row>> extras = memberExtras(member);
    if (!extras || !*extras)
        return Failure::message(messages.keys);
    const Failure failed = Failure::message(messages.insert);
    TransactionScope transaction;
    if (!transaction)
        return Failure::message(messages.keys);
    // Checked inside the transaction, so that the check and the insert that relies on it belong to
    // one unit. Its own failure goes back unchanged because it can carry the already-registered
    // warning.
    if (const Result<> free = notBookedToday(desk, **extras, messages.keys); !free)
        return free.failure();
    if (!addMemberBooking(desk, **extras, booking.values))
        return failed;
    const Result<QString> code = NewRandomCode();
    // The code is tested before it is used; the till line is not attempted without one.
    if (!code || !AddTillItem(booking.till, 1, booking.values.amount, *code))
        return failed;
    if (booking.owed) {
        const Result<std::optional<Row>> person = members::findMember(member);
        // The name comes from the member's record, or from his extras row when that record is
        // missing or cannot be read, so a failed lookup does not stop the booking.
        const Row &names = person && *person ? **person : **extras;
        const Result<std::optional<Row>> owed = owedFeeOfDay(desk, member);
        // An owed fee already there for this day is passed along to be written over; without one a
        // new row is made. The message follows the same distinction, and a failed search for the
        // row reports the INSERT text.
        if (!owed || !writeOwedFee(desk, *owed, member, names.text(fields::cbextras::Firstname),
                                   names.text(fields::cbextras::Surname), booking.owed->first,
                                   booking.owed->second))
            return Failure::message(
                owed && *owed
                    ? QStringLiteral("Unable to UPDATE record in Owing table [CB:L4295]")
                    : QStringLiteral("Unable to INSERT new record in Owing table [CB:L4313]"));
    }
    if (!transaction.commit())
        return failed;
    return {};
}

Result<Row> chooseCategory(qint32 feeKey, const QString &chosenText, const QString &noneChosen,
                           const QString &notFoundTag, const QString &reserved)
{
    // A key of 0 or less means that nothing was chosen in the list, so the table is not asked.
    if (feeKey <= 0)
        return Failure::message(noneChosen);
    const Result<std::optional<Row>> fee = Table(tables::fees).get(feeKey);
    // A failed read and a category deleted since the list was shown give the same message, which
    // names the text the user chose.
    if (!fee || !*fee)
        return Failure::message(QStringLiteral("Unable to locate FEES code ") + chosenText + u' ' +
                                notFoundTag);
    // The code is tested as stored now, not as the list showed it, since it may have been changed
    // in between.
    if (isReservedFeeCode((*fee)->text(fields::fees::FeeCode)))
        return Failure::message(reserved);
    return **fee;
}

} // namespace

std::optional<Money> bookingAmount(const QString &typed)
{
    const std::optional<Money> amount = parseMoney(typed);
    // Zero is accepted: "0" books at 0.00, while "-5" and an empty box give no amount.
    if (!amount || amount->isNegative())
        return std::nullopt;
    return amount;
}

QString guestEntryProblem(const QString &name, const QString &typedAmount)
{
    // Both faults share one message; an empty result means that the entry can be booked.
    if (name.trimmed().isEmpty() || !bookingAmount(typedAmount))
        return QStringLiteral("Problem encountered with Amount (non-zero or invalid chars!)\r OR "
                              "Guest Name field is blank. [CB:L0630]");
    return {};
}

Result<> bookGuest(const Desk &desk, const QString &name, Money amount)
{
    const Failure failed = Failure::message(
        QStringLiteral("Unable to INSERT ** GUEST ** Record in Cashbook table [CB:L0650]"));
    TransactionScope transaction;
    if (!transaction)
        return failed;
    const Table cashbook(tables::cashbook);
    // The person number 0 marks a booking without a member; deleteBooking() relies on it to leave
    // owed fees alone.
    Row guest = newDayRow(cashbook, desk, 0, name, QStringLiteral("** GUEST STUDENT **"));
    guest.set(fields::cbowing::CbMoneyValue, amount);
    guest.set(fields::cbowing::CbCode, BookingCode::Guest);
    guest.set(fields::cashbook::CbOwesMoney, false);
    const Result<qint32> booked = cashbook.post(guest);
    const Result<QString> code = NewRandomCode();
    // The order of the tests matters: the till line is written only once the booking and the code
    // are there, and the commit comes last.
    if (!booked || !code || !AddTillItem(QStringLiteral("Session Fees "), 1, amount, *code) ||
        !transaction.commit())
        return failed;
    return {};
}

Result<Money> unlistedAmount(const QString &typedAmount)
{
    const std::optional<Money> amount = bookingAmount(typedAmount);
    if (!amount)
        return Failure::message(QStringLiteral(
            "Problem encountered with Amount (non-zero or invalid chars)!. [CB:L6910]"));
    return *amount;
}

Result<> bookUnlisted(const Desk &desk, qint32 member, Money amount)
{
    // The amount is paid at once, so no owed fee is passed and that part of the booking is
    // skipped.
    return bookMemberWithCode(
        desk, member,
        {{BookingCode::Unlisted, amount, false}, QStringLiteral("Session Fees "), std::nullopt},
        {QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L6961]"),
         QStringLiteral("Unable to set keys for Cashbook table [CB:L6983]")});
}

Result<Row> temporaryCategory(qint32 feeKey, const QString &chosenText)
{
    return chooseCategory(
        feeKey, chosenText, QStringLiteral("Invalid or no code selected. [CB:L0570]"),
        QStringLiteral("[CB:L0567]"),
        QStringLiteral("Invalid code selected. (UN,G,00,PX - not allowed) [CB:L0477]"));
}

Result<> bookTemporary(const Desk &desk, qint32 member, const Row &fee)
{
    // Code and amount come from the row the caller holds; the category is not read again, so a
    // price changed since it was chosen does not alter this booking.
    return bookMemberWithCode(
        desk, member,
        {{fee.text(fields::fees::FeeCode), fee.money(fields::fees::FeeValue), false},
         QStringLiteral("Session Fees "),
         std::nullopt},
        {QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0539]"),
         QStringLiteral("Unable to set keys for Cashbook table [CB:L0560]")});
}

Result<Row> noMoneyCategory(qint32 feeKey, const QString &chosenText)
{
    return chooseCategory(
        feeKey, chosenText, QStringLiteral("Invalid or no code selected. [CB:L0903]"),
        QStringLiteral("[CB:L0899]"),
        QStringLiteral("Invalid code  selected. (UN,G,00,PX - not allowed) [CB:L0787]"));
}

Result<> bookNoMoney(const Desk &desk, qint32 member, const Row &fee)
{
    // For a category "A" at 8.00 the booking has code "00" and amount 0, the till line shows 0,
    // and the owed fee holds 8.00 with code "A".
    return bookMemberWithCode(
        desk, member,
        {{BookingCode::Owed, Money(), true},
         QStringLiteral("Owing Session Fees "),
         std::pair{fee.money(fields::fees::FeeValue), fee.text(fields::fees::FeeCode)}},
        {QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0539]"),
         QStringLiteral("Unable to set keys for Cashbook table [CB:L0893]")});
}

Result<> changeFeeCategory(qint32 member, qint32 feeKey)
{
    if (feeKey <= 0)
        return Failure::message(QStringLiteral("FEE TYPE has not been selected. [CB:L0316]"));
    const Result<std::optional<Row>> fee = Table(tables::fees).get(feeKey);
    if (!fee || !*fee)
        return Failure::message(QStringLiteral("Unable to locate FEE details. [CB:L0320]"));
    // Trimmed for the comparison only; the extras row gets the code as stored.
    const QString code = (*fee)->text(fields::fees::FeeCode).trimmed();
    // Compared code by code instead of with isReservedFeeCode(), because that would also refuse
    // "PX", which a member may have as his own category.
    if (code == BookingCode::Unlisted || code == BookingCode::Guest || code == BookingCode::Owed)
        return Failure::message(QStringLiteral(
            "Invalid code selected!\rYou may not select UN, G or 00 codes. [CB:L0422]"));
    const Failure failed =
        Failure::message(QStringLiteral("Unable to update SPEED TABLE data. [CB:L0331]"));
    const Result<std::optional<Row>> extras = memberExtras(member);
    if (!extras || !*extras)
        return failed;
    Row row = **extras;
    // The key is stored together with copies of the description, code and value. All four have to
    // change together, or the row would name one category and show the fee of another.
    row.set(fields::cbextras::Uniq, (*fee)->key());
    row.set(fields::cbextras::FeeDesc, (*fee)->text(fields::fees::TypeofFee));
    row.set(fields::cbextras::FeeCode, (*fee)->text(fields::fees::FeeCode));
    row.set(fields::cbextras::FeeValue, (*fee)->money(fields::fees::FeeValue));
    if (!Table(tables::cbextras).post(row))
        return failed;
    return {};
}

QString deleteBookingQuestion(const Row &booking)
{
    return QStringLiteral("Delete registered member ") +
           booking.text(fields::cbowing::CbFirstname).trimmed() + u' ' +
           booking.text(fields::cbowing::CbSurname).trimmed() + QStringLiteral(": Are you sure?");
}

Result<> deleteBooking(const Desk &desk, qint32 bookingKey)
{
    const Failure failed =
        Failure::message(QStringLiteral("Unable to delete registered member details. [CB:L3670]"));
    const Table cashbook(tables::cashbook);
    // Read before the removal, because the member number needed for the owed fee is gone with the
    // row.
    const Result<std::optional<Row>> booking = cashbook.get(bookingKey);
    if (!booking || !*booking)
        return failed;
    TransactionScope transaction;
    if (!transaction || !cashbook.remove(bookingKey))
        return failed;
    const qint32 member = (*booking)->integer(fields::cbowing::CbPerson);
    // A guest's booking carries 0 here and has no member whose owed fee could be looked up.
    if (member > 0) {
        const Result<std::optional<Row>> owed = owedFeeOfDay(desk, member);
        // No owed fee for the day is the ordinary case and not an error. If an existing one cannot
        // be removed, the return skips the commit and the booking is not deleted either.
        if (!owed || (*owed && !Table(tables::cbowing).remove((*owed)->key())))
            return Failure::message(
                QStringLiteral("Unable to delete owing fees details. [CB:L4425]"));
    }
    if (!transaction.commit())
        return failed;
    return {};
}

int findSurname(const QList<Row> &members, const QString &text)
{
    for (qsizetype i = 0; i < members.size(); ++i) {
        // An empty text matches the first member, since every surname begins with it; only an
        // empty list then gives -1.
        if (members[i].text(fields::cbextras::Surname).startsWith(text, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

} // namespace tolvane::cashbox
