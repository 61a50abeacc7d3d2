/*
 * Checks amounts before and after the arithmetic, so that anything past the limit becomes nullopt.
 */
#include "storage/core/MoneyLimits.h"

namespace tolvane {

bool fitsMoney(Money amount)
{
    return amount.units() >= -LargestMoneyUnits && amount.units() <= LargestMoneyUnits;
}

std::optional<Money> checkedTimes(Money amount, qint64 count)
{
    qint64 product = 0;
    if (!fitsMoney(amount) || __builtin_mul_overflow(amount.units(), count, &product) ||
        !fitsMoney(Money::fromUnits(product)))
        return std::nullopt;
    return Money::fromUnits(product);
}

std::optional<Money> checkedPlus(Money amount, Money other)
{
    // Two amounts within the limit add up to less than 2 * 10^15, so once both have passed the sum
    // cannot overflow.
    if (!fitsMoney(amount) || !fitsMoney(other) || !fitsMoney(amount + other))
        return std::nullopt;
    return amount + other;
}

} // namespace tolvane
