#include "cashbox/core/MemberBooking.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "platform/core/Clock.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

DeskOutcome toBookingIn(const QString &message)
{
    return DeskOutcome::refused(DeskOutcome::Next::BookingIn, message);
}

// The booking, its till line and an owed fee for "00", in one transaction.
DeskOutcome bookOwnCategory(const Desk &desk, const Row &extras, const QString &code, Money amount)
{
    TransactionScope transaction;
    if (!transaction)
        return toBookingIn(QStringLiteral("Unable to set keys for Cashbook table [CB:L0135]"));
    const Table table(u"cbextras");
    Row row = extras;
    if (code == BookingCode::Prepaid) {
        row.set(u"FeeValue", amount);
        if (!table.post(row))
            return toBookingIn(
                QStringLiteral("Error while updating speed table (PX code). [CB:L06302]"));
    }
    const DbExpected<bool> updated = writeMemberBooking(desk, row, {code, amount, false});
    if (!updated) {
        const DbExpected<std::optional<Row>> existing =
            memberBookingOfDay(desk, row.integer(u"PersonalUnique"));
        return toBookingIn(
            existing && *existing
                ? QStringLiteral("Unable to UPDATE record in Cashbook table [CB:L0109]")
                : QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0127]"));
    }
    const DbExpected<QString> randomCode = NewRandomCode();
    if (!randomCode || !AddTillItem(QStringLiteral("Session Fees "), 1, amount, *randomCode))
        return toBookingIn(
            *updated ? QStringLiteral("Unable to UPDATE record in Cashbook table [CB:L0109]")
                     : QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0127]"));
    if (code == BookingCode::Owed) {
        const qint32 member = row.integer(u"PersonalUnique");
        const DbExpected<std::optional<Row>> owed = owedFeeOfDay(desk, member);
        if (!owed || !writeOwedFee(desk, *owed, member, row.text(u"Firstname"),
                                   row.text(u"Surname"), row.money(u"FeeValue"), code))
            return toBookingIn(
                owed && *owed
                    ? QStringLiteral("Unable to UPDATE record in Owing table [CB:L0376]")
                    : QStringLiteral("Unable to INSERT new record in Owing table [CB:L0394]"));
    }
    if (!transaction.commit())
        return toBookingIn(
            QStringLiteral("Unable to INSERT new record in Cashbook table [CB:L0127]"));
    return DeskOutcome::done();
}

} // namespace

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

DeskOutcome registerMember(const Desk &desk, qint32 member, bool prepaidScan)
{
    const QString noCategory =
        QStringLiteral("Unable to locate FEES data code\ror no code has been selected. [CB:L0220]");
    const DbExpected<std::optional<Row>> found = memberExtras(member);
    if (!found || !*found || (*found)->integer(u"Uniq") <= 0)
        return toBookingIn(noCategory);
    Row extras = **found;
    const DbExpected<std::optional<Row>> fee =
        Table(u"fees").first(Select().where(u"TypeofFee", extras.text(u"FeeDesc")));
    if (!fee || !*fee)
        return toBookingIn(noCategory);
    QString code = (*fee)->text(u"FeeCode").trimmed();
    if (code == BookingCode::Guest || code == BookingCode::Unlisted)
        return toBookingIn(
            QStringLiteral("A problem was encountered with the Register Code.\rG "
                           "or UN was specified in Speed Entry section. [CB:L0089]"));

    QString lastTrainMessage;
    extras.set(u"LastTrainDate", clock::today());
    if (!Table(u"cbextras").post(extras))
        lastTrainMessage =
            QStringLiteral("Error while updating speed table (last training day). [CB:L7184]");
    extras.clearChanges();

    if (prepaidScan)
        code = BookingCode::Prepaid;
    Money amount = (*fee)->money(u"FeeValue");
    if (code == BookingCode::Prepaid) {
        if (extras.integer(u"NumLessons") <= 0)
            return DeskOutcome::refused(DeskOutcome::Next::MemberDetails,
                                        QStringLiteral("The PX code is invalid because you\rdo not "
                                                       "have any pre-paid sessions. [CB:L06298]"));
        amount = extras.money(u"PrePaidValue");
    }
    DeskOutcome outcome = bookOwnCategory(desk, extras, code, amount);
    if (outcome.message.isEmpty())
        outcome.message = lastTrainMessage;
    return outcome;
}

} // namespace tolvane::cashbox
