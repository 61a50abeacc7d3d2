#include "cashbox/core/CloseSession.h"

#include "cashbox/core/ClassBookings.h"
#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/DeskTotals.h"
#include "cashbox/core/Register.h"
#include "members/core/MemberLookups.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// The prepaid debit and the member's prepaid count of a session paid with a ticket.
DeskResult usePrepaid(const Desk &desk, const Row &booking, QStringList &notices)
{
    const qint32 member = booking.integer(u"CbPerson");
    const DbExpected<QString> debit = addDeskAccountRow(
        desk, QStringLiteral("Prepaid ticket (debit record) for member # %1").arg(member),
        TransType::Debit, -booking.money(u"CbMoneyValue"));
    if (!debit)
        return DeskMessage::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L5466]"));
    const DbExpected<int> counted =
        Table(u"cbextras")
            .add(u"NumLessons", -1, Select().where(u"PersonalUnique", member), Table::Floor::Zero);
    if (!counted)
        return DeskMessage::message(QStringLiteral("Unable to update SPEED table. [CB:L5493]"));
    if (*counted == 0)
        notices.append(QStringLiteral("Unable to update SPEED table. [CB:L5493]"));
    return {};
}

// The member's day cell and month count in the register.
DeskResult registerAttendance(const Desk &desk, const Row &booking, const RegisterGroup &group)
{
    const bool owed = booking.logical(u"CbOwesMoney");
    // Looked for and dated with the desk's texts, so a month keeps one row even for a booking
    // whose texts were typed without leading zeros.
    return writeRegisterDay(
        {booking.integer(u"CbPerson"), booking.text(u"CbSurname"), booking.text(u"CbFirstname"),
         desk.yearText(), desk.monthText(), group.group, owed ? 0 : 1, desk.day.day(),
         group.dayCode},
        [&](Row &row) {
            row.set(u"RegClubnumber", group.group);
            if (owed)
                return DbResult();
            // Counted in one statement: another program may change the row meanwhile.
            return Table(u"register")
                .add(u"RegGradeTot", 1, Select().where(u"Registerunique", row.key()))
                .result();
        },
        {QStringLiteral("Unable to update cashbook records. [CB:L3932]"),
         QStringLiteral("Unable to UPDATE record in Register table [CB:L3904]"),
         QStringLiteral("Unable to INSERT new record in Register table [CB:L3859]")});
}

// A paying member has one session fewer to attend before his next grading.
DeskResult countSession(const Row &booking, QStringList &notices)
{
    if (booking.logical(u"CbOwesMoney"))
        return {};
    const DbExpected<int> counted =
        members::countSessionTowardsGrading(booking.integer(u"CbPerson"));
    if (!counted)
        return DeskMessage::message(
            QStringLiteral("Unable to update GRADE TOTAL in Personal.db [CB:L4227]"));
    if (*counted == 0)
        notices.append(QStringLiteral(
            "Unable to find record in Personal.db to update grade total [CB:L4234]"));
    return {};
}

DeskResult registerGuest(const Row &booking)
{
    const DbExpected<qint32> added =
        Table(u"guestregister")
            .insert({{u"GuestYear", booking.text(u"CbYear")},
                     {u"GuestMonth", booking.text(u"CbMonth")},
                     {u"GuestClubNumber", booking.integer(u"CbClubnumber")},
                     {u"GuestName", booking.text(u"CbSurname")}});
    if (!added)
        return DeskMessage::message(QStringLiteral("Unable to update GUEST.db [CB:L4116]"));
    return {};
}

DeskResult transfer(const Desk &desk, const Row &booking, const RegisterGroup &group,
                    QStringList &notices)
{
    if (booking.integer(u"CbPerson") == 0)
        return registerGuest(booking);
    if (booking.text(u"CbCode").trimmed() == BookingCode::Prepaid) {
        if (const DeskResult done = usePrepaid(desk, booking, notices); !done)
            return done;
    }
    if (const DeskResult done = registerAttendance(desk, booking, group); !done)
        return done;
    return countSession(booking, notices);
}

} // namespace

DeskExpected<ClosedSession> closeSession(const Desk &desk, const std::optional<DaySession> &session,
                                         const std::optional<InstructorPay> &pay)
{
    TransactionScope transaction;
    if (!transaction)
        return DeskMessage::message(
            QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    const DbExpected<QList<Row>> bookings = deskBookings(desk);
    if (!bookings)
        return DeskMessage::message(
            QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    if (bookings->isEmpty())
        return DeskMessage::information(
            QStringLiteral("There are no records in the CashBox! [CB:L3741]"));

    if (session) {
        if (const DeskResult done = submitClassBookings(*bookings, session->id); !done)
            return done.failure();
    }
    if (pay && !addInstructorFee(desk, *pay))
        return DeskMessage::message(
            QStringLiteral("Unable to insert instructor fee into ACCOUNTS database. [CB:L5514]"));

    ClosedSession closed;
    const RegisterGroup group = registerGroup(session);
    for (const Row &booking : *bookings) {
        if (const DeskResult done = transfer(desk, booking, group, closed.notices); !done)
            return done.failure();
    }
    closed.bookings = int(bookings->size());
    const DeskMessage feesNotWritten =
        DeskMessage::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L3874]"));
    const std::optional<Money> fees = checkedSum(*bookings, u"CbMoneyValue");
    if (!fees)
        return feesNotWritten;
    closed.fees = *fees;

    const QString feesText = session ? QStringLiteral("Fees for: ") + session->caption.trimmed()
                                     : QStringLiteral("Fees taken from unspecified class");
    if (!addDeskAccountRow(desk, feesText, TransType::Credit, closed.fees))
        return feesNotWritten;
    const Table cashbook(u"cashbook");
    for (const Row &booking : *bookings) {
        if (!cashbook.remove(booking.key()))
            return DeskMessage::message(
                QStringLiteral("1 Error(s) detected while deleting cashbook records. [CB:L3927]"));
    }
    if (!transaction.commit())
        return DeskMessage::message(
            QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    return closed;
}

} // namespace tolvane::cashbox
