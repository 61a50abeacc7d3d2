/*
 * Builds the lists that pickers offer by handing pickerEntries a table, a selection that fixes the
 * order and filter, and the field to show. The county list goes one step further and drops the
 * keys, leaving names only. A failed read comes back as the result's failure, and the two message
 * functions supply fixed texts for the group and membership type pickers.
 */
#include "members/core/ReferencePickers.h"

#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::members {

Result<PickerEntries> groupPickerEntries(GroupTypeFilter filter, GroupOrder order)
{
    Select select =
        order == GroupOrder::ByName ? Select(indexes::groupnames::idxClubName) : Select();
    // All adds no condition, since its value 0 is not a ClubType to match; MartialArt, for
    // instance, selects the rows whose ClubType is 1.
    if (filter != GroupTypeFilter::All)
        select.where(fields::groupnames::ClubType, qint32(filter));
    return pickerEntries(tables::groupnames, select, fields::groupnames::Clubname);
}

Result<PickerEntries> membershipTypePickerEntries()
{
    return pickerEntries(tables::Membership, Select(), fields::Membership::MemberTypeDesc);
}

Result<PickerEntries> instructorPickerEntries()
{
    return pickerEntries(tables::instructor, Select(indexes::instructor::idxClubUnique),
                         fields::instructor::Clubinstructor);
}

Result<PickerEntries> stockPickerEntries()
{
    return pickerEntries(tables::stock, Select().orderBy({fields::stock::Stocknumb}),
                         fields::stock::StockDescription);
}

Result<QStringList> countyNames()
{
    const Result<PickerEntries> counties =
        pickerEntries(tables::countynames, Select(indexes::countynames::countyindex),
                      fields::countynames::County);
    if (!counties)
        return counties.failure();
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
