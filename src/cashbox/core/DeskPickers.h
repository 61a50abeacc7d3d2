#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"

#include <QString>

namespace tolvane::cashbox {

// The entries of the cashbox's pickers, each with its row's key.

// Every fee category's TypeofFee with its UniQ, in FeesOrder order: the booking pickers find
// the chosen category by this key, never by its position.
Result<PickerEntries> feeCategoryEntries();
// The same, only the categories whose FeeValue is above 0 (prepaid purchases).
Result<PickerEntries> prepaidFeeEntries();
// Every stock category with its CatUnique, in the table's order.
Result<PickerEntries> stockCategoryEntries();

// The codes the desk keeps for itself: "00" owed, "G" guest, "UN" unlisted, "PX" prepaid.
bool isReservedFeeCode(const QString &code);

} // namespace tolvane::cashbox
