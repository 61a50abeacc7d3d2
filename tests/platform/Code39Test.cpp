/*
 * Checks the bars code39Bars() makes from a text, with positions given as fractions of the whole
 * width, and the texts it refuses with a failure.
 */
#include "platform/core/Code39.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(Code39, StartAndStopWithoutCheckDigitSpanningTheWholeWidth)
{
    // Nine characters give 5 * (9 + 2) = 55 bars, eight give 50 and ten give 60.
    for (const QString &text :
         {QStringLiteral("900000042"), QStringLiteral("00000042"), QStringLiteral("9000000042")}) {
        const Result<QList<Bar>> encoded = code39Bars(text);
        ASSERT_TRUE(encoded) << encoded.failure().text().toStdString();
        const QList<Bar> &bars = *encoded;
        // Five bars a character: the text's characters plus the start and stop characters,
        // and no check character.
        ASSERT_EQ(bars.size(), 5 * (text.size() + 2));
        EXPECT_DOUBLE_EQ(bars.first().start, 0);
        EXPECT_NEAR(bars.last().start + bars.last().width, 1, 1e-9);
        // Strictly greater, because two bars that touch would read as one wide bar.
        for (qsizetype i = 1; i < bars.size(); ++i)
            EXPECT_GT(bars[i].start, bars[i - 1].start + bars[i - 1].width);
    }
}

TEST(Code39, RefusesTextItCannotCarry)
{
    // An empty text is refused as well as characters outside the Code 39 set.
    for (const QString &text : {QString(), QStringLiteral("42~"), QStringLiteral("£5")}) {
        const Result<QList<Bar>> encoded = code39Bars(text);
        ASSERT_FALSE(encoded) << text.toStdString();
        EXPECT_FALSE(encoded.failure().text().isEmpty()) << text.toStdString();
    }
}
