#pragma once

#include "storage/core/Result.h"
#include "storage/core/Select.h"

namespace tolvane::office {

// An item whose Total is 999 or more has no count kept: selling it or deleting its sale leaves
// the Total as it is.
inline constexpr qint32 HighestKeptTotal = 998;

// The items that can be sold (Total above 0), in the stock list's order.
Select itemsInStock();
Result<bool> anyItemInStock();

// Changes a kept count in one statement, so that the cashbox selling the same item meanwhile
// loses nothing.
Result<> takeFromStock(qint32 item, qint32 count);
Result<> giveBackToStock(qint32 item, qint32 count);

} // namespace tolvane::office
