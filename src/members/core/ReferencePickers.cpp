#include "members/core/ReferencePickers.h"

#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::members {

DbExpected<PickerEntries> groupPickerEntries(GroupTypeFilter filter, GroupOrder order)
{
    Select select = order == GroupOrder::ByName ? Select(u"idxClubName") : Select();
    if (filter != GroupTypeFilter::All)
        select.where(u"ClubType", qint32(filter));
    return pickerEntries(u"groupnames", select, u"Clubname");
}

DbExpected<PickerEntries> membershipTypePickerEntries()
{
    return pickerEntries(u"Membership", Select(), u"MemberTypeDesc");
}

DbExpected<PickerEntries> instructorPickerEntries()
{
    return pickerEntries(u"instructor", Select(u"idxClubUnique"), u"Clubinstructor");
}

DbExpected<PickerEntries> stockPickerEntries()
{
    return pickerEntries(u"stock", Select().orderBy({QStringLiteral("Stocknumb")}),
                         u"StockDescription");
}

DbExpected<QStringList> countyNames()
{
    const DbExpected<PickerEntries> counties =
        pickerEntries(u"countynames", Select(u"countyindex"), u"County");
    if (!counties)
        return counties.error();
    QStringList names;
    for (const PickerEntry &county : *counties)
        names << county.text;
    return names;
}

QString groupPickersFailedText()
{
    return QStringLiteral("Unable to load combo boxes with group names. [TL:L1894]");
}

QString membershipTypePickersFailedText()
{
    return QStringLiteral("Unable to load combo box with Membership type details. [TL:L1818]");
}

} // namespace tolvane::members
