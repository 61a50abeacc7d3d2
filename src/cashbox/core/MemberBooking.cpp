/*
 * Books a member at the desk under the fee category kept in the member's cbextras row. ownCategory
 * resolves that row to a current code and value, and bookOwnCategory turns them into a booking, a
 * till line and, where the fee is owed, an owed row, all in one transaction. openMemberExtras
 * creates the cbextras row when there is none. prepaidAllowed is a separate check that the caller
 * makes, as bookOwnCategory does not look at the number of lessons.
 */
#include "cashbox/core/MemberBooking.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "platform/core/Clock.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<Row> openMemberExtras(const Row &member, qint32 deskGroup)
{
    const Result<std::optional<Row>> found = memberExtras(member.key());
    if (!found)
        return found.failure();
    if (*found)
        return **found;
    const Table extras(tables::cbextras);
    Row row = extras.newRow();
    row.set(fields::cbextras::PersonalUnique, member.key());
    row.set(fields::cbextras::Firstname, member.text(fields::cbextras::Firstname));
    row.set(fields::cbextras::Surname, member.text(fields::cbextras::Surname));
    row.set(fields::cbextras::Clubnumber, deskGroup);
    // A key of 0 stands for no category chosen: ownCategory refuses anything at 0 or below, so a
    // new member cannot be booked this way until a category is set.
    row.set(fields::cbextras::Uniq, 0);
    row.set(fields::cbextras::FeeDesc, QStringLiteral("NOT DEFINED YET"));
    row.set(fields::cbextras::FeeCode, QStringLiteral("  "));
    row.set(fields::cbextras::FeeValue, Money());
    row.set(fields::cbextras::FeesOrder, 0);
    row.set(fields::cbextras::NumLessons, 0);
    row.set(fields::cbextras::PrePaidValue, Money());
    if (const Result<qint32> posted = extras.post(row); !posted)
        return posted.failure();
    // Read back so that the caller gets the row as stored; if the read succeeds but finds nothing,
    // the row built above is returned instead.
    const Result<std::optional<Row>> created = memberExtras(member.key());
    if (!created)
        return created.failure();
    return created->value_or(row);
}

QString feeText(const Row &extras, bool prepaidScan)
{
    if (prepaidScan)
        return QStringLiteral("Pre-Paid");
    if (extras.text(fields::cbextras::FeeCode) == BookingCode::Prepaid)
        return extras.text(fields::cbextras::FeeDesc);
    // The amount is padded to 8 characters with two decimals: 12.5 is shown after ten spaces as (
    // 12.50).
    return extras.text(fields::cbextras::FeeDesc) + QString(10, u' ') + u'(' +
           QString::asprintf("%8.2f", extras.money(fields::cbextras::FeeValue).toDouble()) + u')';
}

Result<bool> owesFees(qint32 member)
{
    const Result<int> owed = Table(tables::cbowing).count(owedFeesOf(member));
    if (!owed)
        return owed.failure();
    return *owed > 0;
}

Result<OwnCategory> ownCategory(qint32 member)
{
    const Failure noCategory = Failure::message(QStringLiteral(
        "Unable to locate FEES data code\ror no code has been selected. [CB:L0220]"));
    const Result<std::optional<Row>> found = memberExtras(member);
    // A failed read, a missing row and an unset category all give the same message.
    if (!found || !*found || (*found)->integer(fields::cbextras::Uniq) <= 0)
        return noCategory;
    // Found by its key, so that a category renamed in the member office, or two of one name,
    // still books the member's own at its current code and value.
    const Result<std::optional<Row>> fee =
        Table(tables::fees).get((*found)->integer(fields::cbextras::Uniq));
    if (!fee || !*fee)
        return noCategory;
    // Guest and unlisted codes are refused as a member's own. "00" and "PX" pass, because
    // bookOwnCategory has a branch for each.
    const QString code = (*fee)->text(fields::fees::FeeCode).trimmed();
    if (code == BookingCode::Guest || code == BookingCode::Unlisted)
        return Failure::message(
            QStringLiteral("A problem was encountered with the Register Code.\rG or UN was "
                           "specified in Speed Entry section. [CB:L0089]"));
    return OwnCategory{**found, code, (*fee)->money(fields::fees::FeeValue)};
}

Result<> markTrainedToday(Row &extras)
{
    // The date comes from the clock and not from a desk, and is set on the caller's own row.
    extras.set(fields::cbextras::LastTrainDate, clock::today());
    const Result<qint32> posted = Table(tables::cbextras).post(extras);
    // Done before the result is tested, so the row's change marks are cleared after a failed post
    // too.
    extras.clearChanges();
    if (!posted)
        return Failure::message(
            QStringLiteral("Error while updating speed table (last training day). [CB:L7184]"));
    return {};
}

Result<> prepaidAllowed(const Row &extras)
{
    if (extras.integer(fields::cbextras::NumLessons) > 0)
        return {};
    return Failure::message(QStringLiteral(
        "The PX code is invalid because you\rdo not have any pre-paid sessions. [CB:L06298]"));
}

Result<> bookOwnCategory(const Desk &desk, const OwnCategory &category, bool prepaid)
{
    const QString keys = QStringLiteral("Unable to set keys for Cashbook table [CB:L0135]");
    const Failure failed = Failure::message(
        QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0127]"));
    // A copy, so the fee value set further down does not reach the caller's category.
    Row row = category.extras;
    const qint32 member = row.integer(fields::cbextras::PersonalUnique);
    // A prepaid booking overrides the member's own code, so an own category coded "00" is not
    // treated as owed when prepaid is true.
    const QString code = prepaid ? BookingCode::Prepaid : category.code;
    // An own category coded "00" is booked as "&No Money" books: nothing taken today, the fee
    // owed, so that it is taken once, when the owed fee is paid.
    const bool owed = code == BookingCode::Owed;
    // An own category coded "PX" takes the prepaid value even when the prepaid flag is false.
    const Money amount = prepaid || code == BookingCode::Prepaid
                             ? row.money(fields::cbextras::PrePaidValue)
                             : category.value;
    TransactionScope transaction;
    if (!transaction)
        return Failure::message(keys);
    // Asked inside the transaction and before the first write, so a refusal here has nothing to
    // undo.
    if (const Result<> free = notBookedToday(desk, row, keys); !free)
        return free.failure();
    if (code == BookingCode::Prepaid) {
        // The row is passed on to addMemberBooking below, so both the stored cbextras row and the
        // booking work from the prepaid value.
        row.set(fields::cbextras::FeeValue, amount);
        if (!Table(tables::cbextras).post(row))
            return Failure::message(
                QStringLiteral("Error while updating speed table (PX code). [CB:L06302]"));
    }
    // For an owed fee the booking carries zero while amount keeps the full fee for the owed row: a
    // "00" category of 6.00 gives a booking and a till line of 0.00 and an owed fee of 6.00.
    const BookingValues values =
        owed ? BookingValues{code, Money(), true} : BookingValues{code, amount, false};
    if (!addMemberBooking(desk, row, values))
        return failed;
    const QString tillText =
        owed ? QStringLiteral("Owing Session Fees ") : QStringLiteral("Session Fees ");
    // No accounts row is written here to supply a code, so the till line gets a fresh one.
    const Result<QString> randomCode = NewRandomCode();
    if (!randomCode || !AddTillItem(tillText, 1, values.amount, *randomCode))
        return failed;
    if (owed) {
        // Looks for a fee the member already owes for the desk's day and hands the answer, found
        // or not, to writeOwedFee. The same answer chooses between the UPDATE and INSERT messages;
        // a failed lookup gives the INSERT one.
        const Result<std::optional<Row>> owedRow = owedFeeOfDay(desk, member);
        if (!owedRow || !writeOwedFee(desk, *owedRow, member, row.text(fields::cbextras::Firstname),
                                      row.text(fields::cbextras::Surname), amount, code))
            return Failure::message(
                owedRow && *owedRow
                    ? QStringLiteral("Unable to UPDATE record in Owing table [CB:L0376]")
                    : QStringLiteral("Unable to INSERT new record in Owing table [CB:L0394]"));
    }
    // Everything above takes effect together here; the earlier returns leave without committing.
    if (!transaction.commit())
        return failed;
    return {};
}

} // namespace tolvane::cashbox
