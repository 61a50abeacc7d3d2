#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::members {

// Which groups a group picker lists: all of them, or only martial-art (ClubType 1) or
// non-martial-art (ClubType 2) groups.
enum class GroupTypeFilter
{
    All = 0,
    MartialArt = 1,
    NonMartialArt = 2,
};

// The order in which a group picker lists the groups.
enum class GroupOrder
{
    ByNumber, // ClubUnique
    ByName,   // Clubname
};

// The entries of the pickers that member records and the reference editors share, each with its
// row's key, in the order the pickers list them.

// Every group's Clubname with its ClubUnique, in ClubUnique order or by name.
Result<PickerEntries> groupPickerEntries(GroupTypeFilter filter = GroupTypeFilter::All,
                                         GroupOrder order = GroupOrder::ByNumber);
// Every membership type's MemberTypeDesc with its MembTypeUniq, in MembTypeUniq order. A
// member stores the 1-based position of the chosen type in this list, not its key.
Result<PickerEntries> membershipTypePickerEntries();
// The messages of a failed read of the groups or the membership types for their pickers.
QString groupPickersFailedText();
QString membershipTypePickersFailedText();
// Every instructor's name (Clubinstructor) with its InstructorUnique, in idxClubUnique order.
Result<PickerEntries> instructorPickerEntries();
// Every stock item's StockDescription with its Unique, in Stocknumb order.
Result<PickerEntries> stockPickerEntries();
// Every county's name, in countyindex order: a county is stored by its name.
Result<QStringList> countyNames();

} // namespace tolvane::members
