/*
 * Checks how typed amounts become Money and how Money is shown in an edit box. Amounts are whole
 * numbers of ten-thousandths, so both directions can be compared exactly, without rounding.
 */
#include "platform/core/MoneyText.h"

#include <QList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace tolvane;

TEST(MoneyText, TypedAmounts)
{
    // "3.50" gives 35000 units. More than four decimals are refused rather than rounded. The
    // largest case has 15 digits in units and one digit more is refused, but leading zeros do not
    // count towards that.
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
        {"1e20", std::nullopt},
        {"99999999999.9999", 999999999999999},
        {"999999999999.9999", std::nullopt},
        {"000000000000012.5", 125000},
        {"-0", 0},
    };
    for (const auto &[typed, units] : cases) {
        const std::optional<Money> parsed = parseMoney(QString::fromUtf8(typed));
        EXPECT_EQ(parsed.has_value(), units.has_value()) << typed;
        // EXPECT lets the test go on after a mismatch, so both values have to be present before
        // they are compared.
        if (parsed && units) {
            EXPECT_EQ(parsed->units(), *units) << typed;
        }
    }
}

TEST(MoneyText, ShowsTwoDecimalsAndNoAmountRounded)
{
    // At least two decimals are shown and further ones only where needed: 45000 gives 4.50, while
    // 123450 gives 12.345.
    const struct
    {
        qint64 units;
        const char *shown;
    } cases[] = {{0, "0.00"},         {40000, "4.00"},    {45000, "4.50"},
                 {-450000, "-45.00"}, {123450, "12.345"}, {-5, "-0.0005"}};
    for (const auto &c : cases)
        EXPECT_EQ(amountBoxText(Money::fromUnits(c.units)), QLatin1StringView(c.shown));
}

TEST(MoneyText, ReadsTheSystemsDecimalSeparatorAsWellAsAPoint)
{
    // With a comma as the system's separator either sign marks the decimals, but only once.
    // "1,234.50" has both and is refused, not read as thousands.
    const QList<std::pair<const char *, std::optional<qint64>>> cases = {
        {"12,50", 125000}, {"12.50", 125000}, {"1,234.50", std::nullopt}, {"1,2,3", std::nullopt}};
    for (const auto &[typed, units] : cases) {
        const std::optional<Money> parsed = parseMoney(QString::fromUtf8(typed), u',');
        EXPECT_EQ(parsed.has_value(), units.has_value()) << typed;
        if (parsed && units) {
            EXPECT_EQ(parsed->units(), *units) << typed;
        }
    }
    EXPECT_FALSE(parseMoney(QStringLiteral("12,50")))
        << "a comma is no point where the system writes none";
}
