#pragma once

#include "storage/core/Money.h"

#include <optional>

namespace tolvane {

// The largest amount a money field keeps exactly: fifteen digits, 99,999,999,999.9999, since
// the tables hold money as a REAL. A typed amount, a sum or a product past it is refused, never
// wrapped round or rounded to another number.
inline constexpr qint64 LargestMoneyUnits = 999'999'999'999'999;

bool fitsMoney(Money amount);
// The product and the sum of amounts, nullopt where they (or what went in) are past the
// largest amount.
std::optional<Money> checkedTimes(Money amount, qint64 count);
std::optional<Money> checkedPlus(Money amount, Money other);

} // namespace tolvane
