#include "cashbox/core/BookingWrites.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// The member's row of the desk's day, by the person-and-day key cashbook and cbowing share.
Select dayKey(const Desk &desk, qint32 member)
{
    return Select(u"idxCashBookPYMD")
        .key({member, desk.yearText(), desk.monthText(), desk.dayText()});
}

} // namespace

DbExpected<std::optional<Row>> memberExtras(qint32 member)
{
    return Table(u"cbextras").findKey(u"idxPersonalUnique", {member});
}

DbExpected<std::optional<Row>> memberBookingOfDay(const Desk &desk, qint32 member)
{
    return Table(u"cashbook").first(dayKey(desk, member).where(u"CbClubnumber", desk.group));
}

DbExpected<std::optional<Row>> owedFeeOfDay(const Desk &desk, qint32 member)
{
    return Table(u"cbowing").first(dayKey(desk, member));
}

Row newDayRow(const Table &table, const Desk &desk, qint32 member, const QString &surname,
              const QString &firstname)
{
    Row row = table.newRow();
    row.set(u"CbYear", desk.yearText());
    row.set(u"CbMonth", desk.monthText());
    row.set(u"CbDay", desk.dayText());
    row.set(u"CbClubnumber", desk.group);
    row.set(u"CbPerson", member);
    row.set(u"CbSurname", surname);
    row.set(u"CbFirstname", firstname);
    return row;
}

DbExpected<bool> writeMemberBooking(const Desk &desk, const Row &extras,
                                    const BookingValues &values)
{
    const Table cashbook(u"cashbook");
    const qint32 member = extras.integer(u"PersonalUnique");
    const DbExpected<std::optional<Row>> existing = memberBookingOfDay(desk, member);
    if (!existing)
        return existing.error();
    Row booking = *existing ? **existing
                            : newDayRow(cashbook, desk, member, extras.text(u"Surname"),
                                        extras.text(u"Firstname"));
    booking.set(u"CbMoneyValue", values.amount);
    booking.set(u"CbCode", values.code);
    booking.set(u"CbOwesMoney", values.owes);
    const bool updating = !booking.isNew();
    if (const DbExpected<qint32> posted = cashbook.post(booking); !posted)
        return posted.error();
    return updating;
}

DbResult writeOwedFee(const Desk &desk, const std::optional<Row> &owed, qint32 member,
                      const QString &firstname, const QString &surname, Money value,
                      const QString &code)
{
    const Table owing(u"cbowing");
    Row row = owed ? *owed : newDayRow(owing, desk, member, surname, firstname);
    row.set(u"CbMoneyValue", value);
    row.set(u"CbCode", code);
    return owing.post(row).result();
}

} // namespace tolvane::cashbox
