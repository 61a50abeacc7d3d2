#include "storage/core/MoneyLimits.h"

#include <gtest/gtest.h>
#include <optional>

using namespace tolvane;

// A product or sum past the largest amount the tables keep exactly is refused, never wrapped
// round or rounded.
TEST(Money, ProductsAndSumsPastTheLargestAmountAreRefused)
{
    constexpr qint64 largest = LargestMoneyUnits;
    const struct
    {
        qint64 units;
        qint64 count;
        std::optional<qint64> product;
    } products[] = {
        {25000, 3, 75000},
        {-25000, 3, -75000},
        {largest, 1, largest},
        {largest, -1, -largest},
        {largest, 2, std::nullopt},
        {999999999990000, 99, std::nullopt},
        {largest, 100000000, std::nullopt}, // would wrap round in 64 bits
        {largest + 1, 0, std::nullopt},     // already past it
    };
    for (const auto &c : products) {
        const std::optional<Money> product = checkedTimes(Money::fromUnits(c.units), c.count);
        EXPECT_EQ(product ? std::optional<qint64>(product->units()) : std::nullopt, c.product)
            << c.units << " x " << c.count;
    }
    const struct
    {
        qint64 a;
        qint64 b;
        std::optional<qint64> sum;
    } sums[] = {
        {10000, 25000, 35000},        {largest, -largest, 0},           {largest, 1, std::nullopt},
        {-largest, -1, std::nullopt}, {largest + 5, -10, std::nullopt},
    };
    for (const auto &c : sums) {
        const std::optional<Money> sum = checkedPlus(Money::fromUnits(c.a), Money::fromUnits(c.b));
        EXPECT_EQ(sum ? std::optional<qint64>(sum->units()) : std::nullopt, c.sum)
            << c.a << " + " << c.b;
    }
}

// The largest amount survives the trip through a REAL and back.
TEST(Money, TheLargestAmountIsKeptExactlyAsADouble)
{
    const Money largest = Money::fromUnits(LargestMoneyUnits);
    EXPECT_EQ(Money::fromDouble(largest.toDouble()), largest);
    EXPECT_EQ(Money::fromDouble((-largest).toDouble()), -largest);
}
