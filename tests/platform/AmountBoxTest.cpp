#include "platform/ui/AmountBox.h"

#include "platform/core/MoneyText.h"
#include "storage/core/MoneyLimits.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace tolvane;

// What is typed is either read as exactly that amount or kept as typed and counted invalid:
// never a character dropped and another number stored. The test runs twice, once as the
// machine is set and once under a German locale (see CMakeLists.txt), whose comma Qt takes
// from LC_ALL with no locale installed.
TEST(AmountBox, TypedAmountIsStoredExactlyOrKeptAsAnInvalidEntry)
{
    const bool commaSystem = systemDecimalSeparator() == u',';
    if (qEnvironmentVariable("LC_ALL").startsWith(u"de_")) {
        ASSERT_TRUE(commaSystem) << "the German run reads a comma as the decimal separator";
    }
    const struct
    {
        const char *typed;
        std::optional<qint64> units;
        const char *shownAfter;
    } cases[] = {
        {"12.50", 125000, "12.50"},
        {"12,50", commaSystem ? std::optional<qint64>(125000) : std::nullopt,
         commaSystem ? "12.50" : "12,50"},
        {"1e20", std::nullopt, "1e20"},
        {"abc", std::nullopt, "abc"},
        {"999999999999.9999", std::nullopt, "999999999999.9999"},
        {"99999999999.9999", LargestMoneyUnits, "99999999999.9999"},
        {"-0", 0, "0.00"},
        {" 5 ", 50000, "5.00"},
        {"", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        AmountBox box(QStringLiteral("edtAmount"));
        QSignalSpy edits(&box, &QLineEdit::textEdited);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed)) << "nothing refused: " << c.typed;
        QTest::keyClick(&box, Qt::Key_Return);
        const std::optional<Money> amount = box.amount();
        EXPECT_EQ(amount.has_value(), c.units.has_value()) << c.typed;
        if (amount && c.units) {
            EXPECT_EQ(amount->units(), *c.units) << c.typed;
        }
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shownAfter)) << c.typed;
        // A bound row hears of the reformatted text as it heard of the keys.
        if (!edits.isEmpty()) {
            EXPECT_EQ(edits.last().at(0).toString(), box.text()) << c.typed;
        }
    }
}
