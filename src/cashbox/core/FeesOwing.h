#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Result.h"
#include "storage/core/Select.h"

#include <QString>

namespace tolvane::cashbox {

// A member's owed fees in cbowing.DB.
Select owedFeesOf(qint32 member);

// The refusal of a payment on the owed day itself.
QString owedTodayMessage();
// "No {fees owing} records to delete. [CB:L5340]"
QString nothingToDeleteMessage();

// Pays an owed fee on the desk's day, which must differ from the owed day: the register's
// cell of the owed day takes the fee's code, the accounts an OwedFeesEntry, the till a line
// with the same code, and the owed row goes. One transaction: a failed step leaves every
// table as it was. Returns the number of owed fees the member has left. The member's session
// count is not changed.
Result<int> payOwedFee(const Desk &desk, qint32 owedKey);

// Deletes an owed fee without paying it; nothing else is written. Returns the number of owed
// fees the member has left.
Result<int> deleteOwedFee(qint32 owedKey);

} // namespace tolvane::cashbox
