/*
 * Checks the texts made for amounts, currency, numeric masks, dates, times and month names, and
 * the dates read back from typing. The same tests run under several default locales and expect the
 * same result in each, so a formatter that asks the default locale for a separator or a month name
 * fails in at least one of them.
 */
#include "platform/core/Formats.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

Money money(double value)
{
    return Money::fromDouble(value);
}

// The suite's formats must not follow the machine's locale: run every case under a locale
// with other separators and month names too.
class Formats : public ::testing::TestWithParam<QLocale::Language>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    // The default locale belongs to the whole process, so it is put back for the tests of other
    // suites.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_P(Formats, Amounts)
{
    // Halves round away from zero, so 0.005 gives 0.01 and -0.005 gives (0.01). The sign is judged
    // after rounding: -0.004 becomes plain 0.00, without brackets.
    const QList<QPair<double, QString>> cases = {
        {-1234.5, "(1,234.50)"},
        {1234.5, "1,234.50"},
        {0, "0.00"},
        {-0.004, "0.00"},
        {0.005, "0.01"},
        {-0.005, "(0.01)"},
        {1234567.891, "1,234,567.89"},
        {999.995, "1,000.00"},
        {12, "12.00"},
    };
    for (const auto &[value, expected] : cases) {
        EXPECT_EQ(formatAmount(money(value)), expected) << value;
        // The mask takes the plain double and has to agree with the Money path in every case.
        EXPECT_EQ(formatMask(QString::fromLatin1(amountMask), value), expected) << value;
    }
}

TEST_P(Formats, CurrencyIsRightAlignedInEightWithThePoundCountingAsOne)
{
    // The text is padded on the left to eight characters: "£7.50" has five and gets three blanks.
    // A longer one is kept whole, as "-£1,234.50" with ten.
    const QList<QPair<double, QString>> cases = {
        {7.5, "   £7.50"},     {0, "   £0.00"},       {-1, "  -£1.00"},        {12.345, "  £12.35"},
        {-12.345, " -£12.35"}, {1234.5, "£1,234.50"}, {-1234.5, "-£1,234.50"}, {-0.001, "   £0.00"},
    };
    for (const auto &[value, expected] : cases) {
        EXPECT_EQ(formatCurrency(money(value)), expected) << value;
        EXPECT_EQ(formatCurrency(value), expected) << value;
    }
    EXPECT_EQ(formatCurrency(money(7.5)).size(), 8);
}

TEST_P(Formats, OtherMasks)
{
    struct Case
    {
        const char *mask;
        double value;
        const char *expected;
    };
    // A mask can have three parts, for positive, negative and zero. The part is chosen by the
    // rounded value, so -0.001 shows as Nil and not as (0.00). A # place stays empty where no
    // digit is needed, which makes "#" with 0 an empty text.
    const QList<Case> cases = {
        {"#,###,##0", 1234567, "1,234,567"},
        {"#,###,##0.00", 0.5, "0.50"},
        {"00.00£", 5, "05.00£"},
        {"#,##0.00;(#,##0.00);'Nil'", 0, "Nil"},
        {"#,##0.00;(#,##0.00);'Nil'", -0.001, "Nil"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2, "2"},
        {"#", 0, ""},
        {"0.000000", 1.25, "1.250000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatMask(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST_P(Formats, DatesTimesAndMonths)
{
    EXPECT_EQ(formatDate(QDate(2024, 3, 7)), "07/03/2024");
    EXPECT_EQ(formatDate(QDate()), "");
    EXPECT_EQ(formatTime(QTime(9, 5, 3, 500)), "09:05:03");
    EXPECT_EQ(formatTime(QTime(23, 59, 59)), "23:59:59");
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 12, 31), QTime(18, 0))), "31/12/2024 18:00:00");
    EXPECT_EQ(monthName(1), "JANUARY");
    EXPECT_EQ(monthName(9), "SEPTEMBER");
    EXPECT_EQ(monthName(12), "DECEMBER");
    // Numbers outside 1 to 12 give an empty name.
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(monthName(13), "");

    // Day and month may have one digit and blanks around the date are dropped, but the year needs
    // four digits and the separator has to be a slash.
    EXPECT_EQ(parseDate("7/3/2024"), QDate(2024, 3, 7));
    EXPECT_EQ(parseDate(" 29/02/2024 "), QDate(2024, 2, 29));
    for (const char *invalid : {"30/02/2024", "2024-03-07", "07.03.2024", "7/3/24", "", "x"})
        EXPECT_FALSE(parseDate(QString::fromLatin1(invalid)).isValid()) << invalid;
}

INSTANTIATE_TEST_SUITE_P(Locales, Formats,
                         ::testing::Values(QLocale::English, QLocale::German, QLocale::French));
