#include "platform/core/MoneyText.h"

#include <QList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace tolvane;

TEST(MoneyText, TypedAmounts)
{
    const QList<std::pair<const char *, std::optional<qint64>>> cases = {
        {"3.50", 35000},
        {" 7.25 ", 72500},
        {"    0.00", 0},
        {"-2", -20000},
        {".5", 5000},
        {"12.3456", 123456},
        {"+4.", 40000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"£3", std::nullopt},
        {"1,000.00", std::nullopt},
        {"1.23456", std::nullopt},
        {".", std::nullopt},
        {"3.5x", std::nullopt},
    };
    for (const auto &[typed, units] : cases) {
        const std::optional<Money> parsed = parseMoney(QString::fromUtf8(typed));
        EXPECT_EQ(parsed.has_value(), units.has_value()) << typed;
        if (parsed && units) {
            EXPECT_EQ(parsed->units(), *units) << typed;
        }
    }
}
