#include "cashbox/core/BookingWrites.h"

#include "platform/core/Table.h"

namespace tolvane::cashbox {

namespace {

Select dayKey(QStringView table, const Desk &desk, qint32 member)
{
    Select select =
        Select(u"idxCashBookPYMD").key({member, desk.yearText(), desk.monthText(), desk.dayText()});
    if (table == u"cashbook")
        select.where(u"CbClubnumber", desk.group);
    return select;
}

} // namespace

DbExpected<std::optional<Row>> memberExtras(qint32 member)
{
    return Table(u"cbextras").findKey(u"idxPersonalUnique", {member});
}

DbExpected<std::optional<Row>> memberBookingOfDay(const Desk &desk, qint32 member)
{
    return Table(u"cashbook").first(dayKey(u"cashbook", desk, member));
}

DbExpected<std::optional<Row>> owedFeeOfDay(const Desk &desk, qint32 member)
{
    return Table(u"cbowing").first(dayKey(u"cbowing", desk, member));
}

DbExpected<bool> writeMemberBooking(const Desk &desk, const Row &extras,
                                    const BookingValues &values)
{
    const Table cashbook(u"cashbook");
    const qint32 member = extras.integer(u"PersonalUnique");
    const DbExpected<std::optional<Row>> existing = memberBookingOfDay(desk, member);
    if (!existing)
        return existing.error();
    Row booking = *existing ? **existing : cashbook.newRow();
    if (booking.isNew()) {
        booking.set(u"CbYear", desk.yearText());
        booking.set(u"CbMonth", desk.monthText());
        booking.set(u"CbDay", desk.dayText());
        booking.set(u"CbClubnumber", desk.group);
        booking.set(u"CbPerson", member);
        booking.set(u"CbSurname", extras.text(u"Surname"));
        booking.set(u"CbFirstname", extras.text(u"Firstname"));
    }
    booking.set(u"CbMoneyValue", values.amount);
    booking.set(u"CbCode", values.code);
    booking.set(u"CbOwesMoney", values.owes);
    const bool updating = !booking.isNew();
    if (const DbExpected<qint32> posted = cashbook.post(booking); !posted)
        return posted.error();
    return updating;
}

DbResult writeOwedFee(const Desk &desk, qint32 member, const QString &firstname,
                      const QString &surname, Money value, const QString &code)
{
    const Table owing(u"cbowing");
    const DbExpected<std::optional<Row>> existing = owedFeeOfDay(desk, member);
    if (!existing)
        return existing.error();
    Row owed = *existing ? **existing : owing.newRow();
    if (owed.isNew()) {
        owed.set(u"CbYear", desk.yearText());
        owed.set(u"CbMonth", desk.monthText());
        owed.set(u"CbDay", desk.dayText());
        owed.set(u"CbClubnumber", desk.group);
        owed.set(u"CbPerson", member);
        owed.set(u"CbSurname", surname);
        owed.set(u"CbFirstname", firstname);
    }
    owed.set(u"CbMoneyValue", value);
    owed.set(u"CbCode", code);
    return owing.post(owed).result();
}

} // namespace tolvane::cashbox
