#include "platform/core/MoneyText.h"

#include <QList>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(MoneyText, AmountsAndRefusedTexts)
{
    const QList<std::pair<QString, std::optional<qint64>>> cases = {
        {"10", 100000},          {" 7.5 ", 75000},        {"-3.25", -32500},
        {".50", 5000},           {"12.", 120000},         {"24.69", 246900},
        {"0.00005", 1},          {"0.00004", 0},          {"+1", 10000},
        {"", std::nullopt},      {"ten", std::nullopt},   {".", std::nullopt},
        {"1,000", std::nullopt}, {"1.2.3", std::nullopt}, {"£5", std::nullopt},
    };
    for (const auto &[text, units] : cases) {
        const std::optional<Money> parsed = parseMoney(text);
        ASSERT_EQ(parsed.has_value(), units.has_value()) << text.toStdString();
        if (units) {
            EXPECT_EQ(parsed->units(), *units) << text.toStdString();
        }
    }
}
