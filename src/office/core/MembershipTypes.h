#pragma once

#include "platform/core/DbResult.h"
#include "platform/core/Row.h"
#include "platform/core/Select.h"

namespace tolvane::office {

// The membership types of the Membership table, which feed the membership-type pickers.

// The types in the order the editor and the pickers list them.
Select membershipTypesOrder();

// How many of a type's entries are invalid: its description is required.
int invalidMembershipType(const Row &type);

DbResult deleteMembershipType(qint32 key);

} // namespace tolvane::office
