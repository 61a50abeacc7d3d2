#pragma once

#include "members/core/MemberRecords.h"
#include "members/core/ReferencePickers.h"

namespace tolvane::members {

struct NewMemberOptions
{
    // PhotoTag stored: a card is due (the member office), or printed at once (the cashbox).
    bool cardTag = true;
    // A copy of another member: when the group pickers, under this group-type choice, list
    // exactly one group, the copy takes that group, ticked group or not.
    std::optional<GroupTypeFilter> copyPickerFilter;
    std::optional<FirstLicence> licence;
};

// What saving a new or copied member came to. Only a member without invalid fields is
// written; a failed look-up of the default grade or of the only group is reported and the
// save goes on without it.
struct NewMemberSave
{
    QList<MemberField> invalid;
    std::optional<Failure> groupFailed;
    std::optional<Failure> gradeFailed;
    Result<qint32> saved = DataError{};

    bool written() const { return invalid.isEmpty() && saved.ok(); }
};

// Checks the member (age status set by the age rule), gives a copy the only listed group,
// sets the group's default grade for the age mark with its session count (pass date the join
// date) and the card tag, then writes the member with its first grading row in one
// transaction.
NewMemberSave saveNewMember(Row &member, QDate today, const NewMemberOptions &options);

} // namespace tolvane::members
