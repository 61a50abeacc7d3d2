/*
 * Rounds doubles and percentages to whole ten-thousandths, halves away from zero.
 */
#include "storage/core/Money.h"

#include <cmath>

namespace tolvane {

Money Money::fromDouble(double value)
{
    return Money(qint64(std::llround(value * 10000.0)));
}

Money Money::percent(qint64 percent) const
{
    const qint64 product = m_units * percent;
    // Integer division truncates, so the half carries the product's sign: -150 becomes -200,
    // giving -2.
    const qint64 half = product >= 0 ? 50 : -50;
    return Money((product + half) / 100);
}

} // namespace tolvane
