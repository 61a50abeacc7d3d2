#include "cashbox/core/MemberBooking.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "platform/core/Clock.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

QString alreadyRegisteredWarning(const Row &member)
{
    return QStringLiteral("Member ") + member.text(u"Firstname").trimmed() + u' ' +
           member.text(u"Surname").trimmed() +
           QStringLiteral(" has\ralready been registered for today.");
}

DbExpected<Row> openMemberExtras(const Row &member, qint32 deskGroup)
{
    const DbExpected<std::optional<Row>> found = memberExtras(member.key());
    if (!found)
        return found.error();
    if (*found)
        return **found;
    const Table extras(u"cbextras");
    Row row = extras.newRow();
    row.set(u"PersonalUnique", member.key());
    row.set(u"Firstname", member.text(u"Firstname"));
    row.set(u"Surname", member.text(u"Surname"));
    row.set(u"Clubnumber", deskGroup);
    row.set(u"Uniq", 0);
    row.set(u"FeeDesc", QStringLiteral("NOT DEFINED YET"));
    row.set(u"FeeCode", QStringLiteral("  "));
    row.set(u"FeeValue", Money());
    row.set(u"FeesOrder", 0);
    row.set(u"NumLessons", 0);
    row.set(u"PrePaidValue", Money());
    if (const DbExpected<qint32> posted = extras.post(row); !posted)
        return posted.error();
    const DbExpected<std::optional<Row>> created = memberExtras(member.key());
    if (!created)
        return created.error();
    return created->value_or(row);
}

QString feeText(const Row &extras, bool prepaidScan)
{
    if (prepaidScan)
        return QStringLiteral("Pre-Paid");
    if (extras.text(u"FeeCode") == BookingCode::Prepaid)
        return extras.text(u"FeeDesc");
    return extras.text(u"FeeDesc") + QString(10, u' ') + u'(' +
           QString::asprintf("%8.2f", extras.money(u"FeeValue").toDouble()) + u')';
}

DbExpected<bool> owesFees(qint32 member)
{
    const DbExpected<int> owed = Table(u"cbowing").count(owedFeesOf(member));
    if (!owed)
        return owed.error();
    return *owed > 0;
}

DeskExpected<OwnCategory> ownCategory(qint32 member)
{
    const DeskMessage noCategory = DeskMessage::message(QStringLiteral(
        "Unable to locate FEES data code\ror no code has been selected. [CB:L0220]"));
    const DbExpected<std::optional<Row>> found = memberExtras(member);
    if (!found || !*found || (*found)->integer(u"Uniq") <= 0)
        return noCategory;
    // Found by its key, so that a category renamed in the member office, or two of one name,
    // still books the member's own at its current code and value.
    const DbExpected<std::optional<Row>> fee = Table(u"fees").get((*found)->integer(u"Uniq"));
    if (!fee || !*fee)
        return noCategory;
    const QString code = (*fee)->text(u"FeeCode").trimmed();
    if (code == BookingCode::Guest || code == BookingCode::Unlisted)
        return DeskMessage::message(
            QStringLiteral("A problem was encountered with the Register Code.\rG or UN was "
                           "specified in Speed Entry section. [CB:L0089]"));
    return OwnCategory{**found, code, (*fee)->money(u"FeeValue")};
}

DeskResult markTrainedToday(Row &extras)
{
    extras.set(u"LastTrainDate", clock::today());
    const DbExpected<qint32> posted = Table(u"cbextras").post(extras);
    extras.clearChanges();
    if (!posted)
        return DeskMessage::message(
            QStringLiteral("Error while updating speed table (last training day). [CB:L7184]"));
    return {};
}

DeskResult prepaidAllowed(const Row &extras)
{
    if (extras.integer(u"NumLessons") > 0)
        return {};
    return DeskMessage::message(QStringLiteral(
        "The PX code is invalid because you\rdo not have any pre-paid sessions. [CB:L06298]"));
}

DeskResult bookOwnCategory(const Desk &desk, const OwnCategory &category, bool prepaid)
{
    const QString keys = QStringLiteral("Unable to set keys for Cashbook table [CB:L0135]");
    Row row = category.extras;
    const qint32 member = row.integer(u"PersonalUnique");
    const DbExpected<std::optional<Row>> existing = memberBookingOfDay(desk, member);
    if (!existing)
        return DeskMessage::message(keys);
    const DeskMessage failed = DeskMessage::message(
        *existing ? QStringLiteral("Unable to UPDATE record in Cashbook table [CB:L0109]")
                  : QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0127]"));
    const QString code = prepaid ? BookingCode::Prepaid : category.code;
    // An own category coded "00" is booked as "&No Money" books: nothing taken today, the fee
    // owed, so that it is taken once, when the owed fee is paid.
    const bool owed = code == BookingCode::Owed;
    const Money amount =
        prepaid || code == BookingCode::Prepaid ? row.money(u"PrePaidValue") : category.value;
    TransactionScope transaction;
    if (!transaction)
        return DeskMessage::message(keys);
    if (code == BookingCode::Prepaid) {
        row.set(u"FeeValue", amount);
        if (!Table(u"cbextras").post(row))
            return DeskMessage::message(
                QStringLiteral("Error while updating speed table (PX code). [CB:L06302]"));
    }
    const BookingValues values =
        owed ? BookingValues{code, Money(), true} : BookingValues{code, amount, false};
    const DbExpected<bool> updated = writeMemberBooking(desk, row, values);
    if (!updated)
        return failed;
    const QString tillText = !owed      ? QStringLiteral("Session Fees ")
                             : *updated ? QStringLiteral("Owing Fees")
                                        : QStringLiteral("Owing Session Fees ");
    const DbExpected<QString> randomCode = NewRandomCode();
    if (!randomCode || !AddTillItem(tillText, 1, values.amount, *randomCode))
        return failed;
    if (owed) {
        const DbExpected<std::optional<Row>> owedRow = owedFeeOfDay(desk, member);
        if (!owedRow || !writeOwedFee(desk, *owedRow, member, row.text(u"Firstname"),
                                      row.text(u"Surname"), amount, code))
            return DeskMessage::message(
                owedRow && *owedRow
                    ? QStringLiteral("Unable to UPDATE record in Owing table [CB:L0376]")
                    : QStringLiteral("Unable to INSERT new record in Owing table [CB:L0394]"));
    }
    if (!transaction.commit())
        return failed;
    return {};
}

} // namespace tolvane::cashbox
