/*
 * Reads and writes the rows that record a member's booking in cashbook and his owed fee in
 * cbowing, one day at a time. Both tables are searched through dayKey() and new rows for both
 * start in newDayRow(), after which the amount and code are set and the row is posted. The writers
 * do not look for an existing row themselves: callers use notBookedToday() or owedFeeOfDay()
 * first.
 */
#include "cashbox/core/BookingWrites.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// The member's row of the desk's day, by the person-and-day key cashbook and cbowing share.
Select dayKey(const Desk &desk, qint32 member)
{
    return Select(indexes::cashbook::idxCashBookPYMD)
        .key({member, desk.yearText(), desk.monthText(), desk.dayText()});
}

} // namespace

QString alreadyRegisteredWarning(const Row &member)
{
    return QStringLiteral("Member ") + member.text(fields::cbextras::Firstname).trimmed() + u' ' +
           member.text(fields::cbextras::Surname).trimmed() +
           QStringLiteral(" has\ralready been registered for today.");
}

Result<std::optional<Row>> memberExtras(qint32 member)
{
    return Table(tables::cbextras).findKey(indexes::cbextras::idxPersonalUnique, {member});
}

// The key holds no group, so the filter adds it: a member booked today under group 2 still counts
// as not booked at a desk of group 1.
Result<std::optional<Row>> memberBookingOfDay(const Desk &desk, qint32 member)
{
    return Table(tables::cashbook)
        .first(dayKey(desk, member).where(fields::cashbook::CbClubnumber, desk.group));
}

// Not filtered by group, unlike the booking lookup above.
Result<std::optional<Row>> owedFeeOfDay(const Desk &desk, qint32 member)
{
    return Table(tables::cbowing).first(dayKey(desk, member));
}

// Fills the fields both tables share, under cashbook's field names, and returns the row without
// posting it.
Row newDayRow(const Table &table, const Desk &desk, qint32 member, const QString &surname,
              const QString &firstname)
{
    Row row = table.newRow();
    row.set(fields::cashbook::CbYear, desk.yearText());
    row.set(fields::cashbook::CbMonth, desk.monthText());
    row.set(fields::cashbook::CbDay, desk.dayText());
    row.set(fields::cashbook::CbClubnumber, desk.group);
    row.set(fields::cashbook::CbPerson, member);
    row.set(fields::cashbook::CbSurname, surname);
    row.set(fields::cashbook::CbFirstname, firstname);
    return row;
}

// A failed read gives the caller's text, an existing booking a warning; success means neither.
Result<> notBookedToday(const Desk &desk, const Row &extras, const QString &readFailed)
{
    const Result<std::optional<Row>> booked =
        memberBookingOfDay(desk, extras.integer(fields::cbextras::PersonalUnique));
    if (!booked)
        return Failure::message(readFailed);
    if (*booked)
        return Failure::warning(alreadyRegisteredWarning(extras));
    return {};
}

Result<> addMemberBooking(const Desk &desk, const Row &extras, const BookingValues &values)
{
    const Table cashbook(tables::cashbook);
    Row booking =
        newDayRow(cashbook, desk, extras.integer(fields::cbextras::PersonalUnique),
                  extras.text(fields::cbextras::Surname), extras.text(fields::cbextras::Firstname));
    booking.set(fields::cashbook::CbMoneyValue, values.amount);
    booking.set(fields::cashbook::CbCode, values.code);
    booking.set(fields::cashbook::CbOwesMoney, values.owes);
    return cashbook.post(booking).result();
}

// Replaces the amount rather than adding to it: a row owing 5 written with 3 then owes 3. Member
// and names are used only for a new row. Note that the first name comes before the surname here,
// the reverse of newDayRow().
Result<> writeOwedFee(const Desk &desk, const std::optional<Row> &owed, qint32 member,
                      const QString &firstname, const QString &surname, Money value,
                      const QString &code)
{
    const Table owing(tables::cbowing);
    Row row = owed ? *owed : newDayRow(owing, desk, member, surname, firstname);
    row.set(fields::cashbook::CbMoneyValue, value);
    row.set(fields::cashbook::CbCode, code);
    return owing.post(row).result();
}

} // namespace tolvane::cashbox
