#pragma once

#include "members/core/MemberRecords.h"

namespace tolvane::members {

struct NewMemberOptions
{
    // PhotoTag stored: a card is due (the member office), or printed at once (the cashbox).
    bool cardTag = true;
    // A copy of another member: in a centre with exactly one group it takes that group.
    bool isCopy = false;
    std::optional<FirstLicence> licence;
};

// What saving a new or copied member came to. Only a member without invalid fields is
// written; a failed look-up of the default grade or of the only group is reported and the
// save goes on without it.
struct NewMemberSave
{
    QList<MemberField> invalid;
    std::optional<DbError> groupFailed;
    std::optional<DbError> gradeFailed;
    DbExpected<qint32> saved = DbError{};

    bool written() const { return invalid.isEmpty() && saved.ok(); }
};

// Checks the member (age status set by the age rule), gives a copy the centre's only group,
// sets the group's default grade for the age mark with its session count (pass date the join
// date) and the card tag, then writes the member with its first grading row in one
// transaction.
NewMemberSave saveNewMember(Row &member, QDate today, const NewMemberOptions &options);

} // namespace tolvane::members
