#include "members/core/ReferencePickers.h"

#include "platform/core/Table.h"

namespace tolvane::members {

namespace {

DbExpected<PickerEntries> entries(QStringView table, const Select &select, QStringView textField)
{
    const DbExpected<QList<Row>> rows = Table(table).rows(select);
    if (!rows)
        return rows.error();
    PickerEntries result;
    for (const Row &row : *rows)
        result.append({row.text(textField), row.key()});
    return result;
}

} // namespace

DbExpected<PickerEntries> groupPickerEntries(GroupTypeFilter filter)
{
    Select select;
    if (filter != GroupTypeFilter::All)
        select.where(u"ClubType", qint32(filter));
    return entries(u"groupnames", select, u"Clubname");
}

DbExpected<PickerEntries> membershipTypePickerEntries()
{
    return entries(u"Membership", Select(), u"MemberTypeDesc");
}

DbExpected<PickerEntries> instructorPickerEntries()
{
    return entries(u"instructor", Select(u"idxClubUnique"), u"Clubinstructor");
}

DbExpected<PickerEntries> stockPickerEntries()
{
    return entries(u"stock", Select().orderBy({QStringLiteral("Stocknumb")}), u"StockDescription");
}

DbExpected<QStringList> countyNames()
{
    const DbExpected<PickerEntries> counties =
        entries(u"countynames", Select(u"countyindex"), u"County");
    if (!counties)
        return counties.error();
    QStringList names;
    for (const PickerEntry &county : *counties)
        names << county.text;
    return names;
}

} // namespace tolvane::members
