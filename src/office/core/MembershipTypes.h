#pragma once

#include "platform/core/CurrentRow.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

namespace tolvane::office {

// The membership types of the Membership table, which feed the membership-type pickers.

// The types in the order the editor and the pickers list them.
Select membershipTypesOrder();

// How many of a type's entries are invalid: its description is required.
int invalidMembershipType(const Row &type);

// Writes the type entered in the editor's bound boxes; the type's key.
Result<qint32> postMembershipType(CurrentRow &type);

// Deletes a type; members of the types after it follow them to their new positions, members
// of the deleted type keep what they stored.
Result<> deleteMembershipType(qint32 key);

} // namespace tolvane::office
