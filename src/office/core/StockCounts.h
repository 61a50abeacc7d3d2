#pragma once

#include "storage/core/Result.h"
#include "storage/core/Select.h"

#include <QString>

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
// Takes a sold count off a kept count only while the count still holds it, since another
// program may have sold the same item since the list was read: fewer left is refused with a
// warning that names the item and how many are left, and nothing changes. An item whose count
// is not kept sells any count.
Result<> sellFromStock(qint32 item, qint32 count, const QString &description);
// The item's Total as it is now.
Result<qint32> stockTotal(qint32 item);
Result<> giveBackToStock(qint32 item, qint32 count);

} // namespace tolvane::office
