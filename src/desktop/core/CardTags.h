#pragma once

#include "storage/core/Result.h"

namespace tolvane::desktop {

// Clears the card tag of every member, one member after another in name order, each written
// on its own: a member that cannot be written stops the run with the database's message, and
// the members written before it keep their cleared tag. Nothing happens without members.
Result<> resetCardTags();

} // namespace tolvane::desktop
