#pragma once

#include "storage/core/DbResult.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

namespace tolvane::office {

// The membership types of the Membership table, which feed the membership-type pickers.

// The types in the order the editor and the pickers list them.
Select membershipTypesOrder();

// How many of a type's entries are invalid: its description is required.
int invalidMembershipType(const Row &type);

// Deletes a type; members of the types after it follow them to their new positions, members
// of the deleted type keep what they stored.
DbResult deleteMembershipType(qint32 key);

} // namespace tolvane::office
