/*
 * Closes the desk inside one transaction that closeSession opens and commits. The bookings are
 * read once, and that same list feeds the class bookings, the transfer of each booking, the fees
 * total and the final deletion. The helpers return a failure to stop the close, or add a notice
 * and let it go on when a member's row is merely not found. Deletion comes last because the
 * earlier steps work from the bookings.
 */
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
Result<> usePrepaid(const Desk &desk, const Row &booking, QStringList &notices)
{
    const qint32 member = booking.integer(fields::cashbook::CbPerson);
    // The day's fees credit includes the ticket bookings too, so this debit takes their value out
    // again: a ticket booking of 5.00 is written as -5.00 against the 5.00 inside the credit.
    const Result<QString> debit = addDeskAccountRow(
        desk, QStringLiteral("Prepaid ticket (debit record) for member # %1").arg(member),
        TransType::Debit, -booking.money(fields::cashbook::CbMoneyValue));
    if (!debit)
        return Failure::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L5466]"));
    // The change is made in one statement with a floor of zero, and the result is the number of
    // rows it reached.
    const Result<int> counted =
        Table(tables::cbextras)
            .add(fields::cbextras::NumLessons, -1,
                 Select().where(fields::cbextras::PersonalUnique, member), Table::Floor::Zero);
    if (!counted)
        return Failure::message(QStringLiteral("Unable to update SPEED table. [CB:L5493]"));
    // No row for the member is only a notice: the debit stays and the close carries on, while a
    // failed write above ends it.
    if (*counted == 0)
        notices.append(QStringLiteral("Unable to update SPEED table. [CB:L5493]"));
    return {};
}

// The member's day cell and month count in the register.
Result<> registerAttendance(const Desk &desk, const Row &booking, const RegisterGroup &group)
{
    // An owed booking still gets its day cell but is not counted as attended: it passes 0 for a
    // new month row and adds nothing to an existing one, where a paid booking passes 1 or adds 1.
    const bool owed = booking.logical(fields::cashbook::CbOwesMoney);
    // Looked for and dated with the desk's texts, so a month keeps one row even for a booking
    // whose texts were typed without leading zeros.
    return writeRegisterDay(
        {booking.integer(fields::cashbook::CbPerson), booking.text(fields::cashbook::CbSurname),
         booking.text(fields::cashbook::CbFirstname), desk.yearText(), desk.monthText(),
         group.group, owed ? 0 : 1, desk.day.day(), group.dayCode},
        [&](Row &row) {
            row.set(fields::register_::RegClubnumber, group.group);
            if (owed)
                return Result<>();
            // Counted in one statement: another program may change the row meanwhile.
            return Table(tables::register_)
                .add(fields::register_::RegGradeTot, 1,
                     Select().where(fields::register_::Registerunique, row.key()))
                .result();
        },
        {QStringLiteral("Unable to update cashbook records. [CB:L3932]"),
         QStringLiteral("Unable to UPDATE record in Register table [CB:L3904]"),
         QStringLiteral("Unable to INSERT new record in Register table [CB:L3859]")});
}

// A paying member has one session fewer to attend before his next grading.
Result<> countSession(const Row &booking, QStringList &notices)
{
    // An owed booking leaves the member's count as it is and gives no notice.
    if (booking.logical(fields::cashbook::CbOwesMoney))
        return {};
    const Result<int> counted =
        members::countAttendedSession(booking.integer(fields::cashbook::CbPerson));
    if (!counted)
        return Failure::message(
            QStringLiteral("Unable to update GRADE TOTAL in Personal.db [CB:L4227]"));
    if (*counted == 0)
        notices.append(QStringLiteral(
            "Unable to find record in Personal.db to update grade total [CB:L4234]"));
    return {};
}

// A guest leaves just this one row, dated with the booking's own year and month texts rather than
// the desk's. The name stored is the booking's surname field alone.
Result<> registerGuest(const Row &booking)
{
    const Result<qint32> added =
        Table(tables::guestregister)
            .insert(
                {{fields::guestregister::GuestYear, booking.text(fields::cashbook::CbYear)},
                 {fields::guestregister::GuestMonth, booking.text(fields::cashbook::CbMonth)},
                 {fields::guestregister::GuestClubNumber,
                  booking.integer(fields::cashbook::CbClubnumber)},
                 {fields::guestregister::GuestName, booking.text(fields::cashbook::CbSurname)}});
    if (!added)
        return Failure::message(QStringLiteral("Unable to update GUEST.db [CB:L4116]"));
    return {};
}

Result<> transfer(const Desk &desk, const Row &booking, const RegisterGroup &group,
                  QStringList &notices)
{
    // Checked first because 0 is no member number: the steps below look up a member's rows, so a
    // guest takes no part in them, whatever his code.
    if (booking.integer(fields::cashbook::CbPerson) == 0)
        return registerGuest(booking);
    // Trimmed, so a code stored with blanks around it still counts as a ticket.
    if (booking.text(fields::cashbook::CbCode).trimmed() == BookingCode::Prepaid) {
        if (const Result<> done = usePrepaid(desk, booking, notices); !done)
            return done;
    }
    if (const Result<> done = registerAttendance(desk, booking, group); !done)
        return done;
    return countSession(booking, notices);
}

} // namespace

Result<ClosedSession> closeSession(const Desk &desk, const std::optional<DaySession> &session,
                                   const std::optional<InstructorPay> &pay)
{
    // Opened before the bookings are read, so reading and writing belong to the same transaction.
    // Each early return below leaves without a commit, which drops what was written so far.
    TransactionScope transaction;
    if (!transaction)
        return Failure::message(QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    const Result<QList<Row>> bookings = deskBookings(desk);
    if (!bookings)
        return Failure::message(QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    // An empty desk is reported as information, and the close ends before anything is written.
    if (bookings->isEmpty())
        return Failure::information(
            QStringLiteral("There are no records in the CashBox! [CB:L3741]"));

    // Without a chosen session there is nothing to mark as attended, and the rest of the close
    // still runs.
    if (session) {
        if (const Result<> done = submitClassBookings(*bookings, session->id); !done)
            return done.failure();
    }
    if (pay && !addInstructorFee(desk, *pay))
        return Failure::message(
            QStringLiteral("Unable to insert instructor fee into ACCOUNTS database. [CB:L5514]"));

    ClosedSession closed;
    // Worked out once, since all bookings of one close share the session's group and day code.
    const RegisterGroup group = registerGroup(session);
    for (const Row &booking : *bookings) {
        if (const Result<> done = transfer(desk, booking, group, closed.notices); !done)
            return done.failure();
    }
    closed.bookings = int(bookings->size());
    const Failure feesNotWritten =
        Failure::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L3874]"));
    // Without a total there is no amount to credit, so the close ends with the same message as a
    // failed insert.
    const std::optional<Money> fees = checkedSum(*bookings, fields::cashbook::CbMoneyValue);
    if (!fees)
        return feesNotWritten;
    closed.fees = *fees;

    // The caption is trimmed for the account text: " Juniors " gives "Fees for: Juniors".
    const QString feesText = session ? QStringLiteral("Fees for: ") + session->caption.trimmed()
                                     : QStringLiteral("Fees taken from unspecified class");
    // One credit covers all the bookings together, owed and ticket ones included, with the amount
    // each row holds.
    if (!addDeskAccountRow(desk, feesText, TransType::Credit, closed.fees))
        return feesNotWritten;
    // Deletes by key exactly the rows counted above, not by day and group, so no booking outside
    // this list can disappear without being transferred.
    const Table cashbook(tables::cashbook);
    for (const Row &booking : *bookings) {
        if (!cashbook.remove(booking.key()))
            return Failure::message(
                QStringLiteral("1 Error(s) detected while deleting cashbook records. [CB:L3927]"));
    }
    // The result goes back only after the commit succeeds, so a caller that receives it knows the
    // bookings are gone from the desk.
    if (!transaction.commit())
        return Failure::message(QStringLiteral("Unable to update cashbook records. [CB:L3932]"));
    return closed;
}

} // namespace tolvane::cashbox
