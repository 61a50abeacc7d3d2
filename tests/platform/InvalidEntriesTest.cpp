/*
 * Checks the wording of the message that counts invalid entries, and how typed text is trimmed.
 */
#include "platform/core/InvalidEntries.h"

#include "platform/core/Trim.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(InvalidEntries, TheCountSaysEntryOrEntries)
{
    EXPECT_EQ(invalidEntriesMessage(1, u"[TL:L2868]"),
              QStringLiteral("1 entry has invalid data! please correct and try again [TL:L2868]"));
    EXPECT_EQ(
        invalidEntriesMessage(3, u"[TL:L2581]"),
        QStringLiteral("3 entries have invalid data! please correct and try again [TL:L2581]"));
}

TEST(InvalidEntries, TrimmingDropsBlanksAndControlCharactersAtBothEnds)
{
    // The two blanks inside the name stay. The blank after \x01 also ends the escape, which would
    // otherwise take in the A of "Ann" as a hex digit.
    EXPECT_EQ(trimText(QStringLiteral(" \t\x01 Ann  Lee \r\n")), QStringLiteral("Ann  Lee"));
    EXPECT_EQ(trimText(QStringLiteral("   ")), QString());
    // Accented letters at the ends are text and must not be taken for control characters.
    EXPECT_EQ(trimText(QStringLiteral("\u00e9t\u00e9")), QStringLiteral("\u00e9t\u00e9"));
}
