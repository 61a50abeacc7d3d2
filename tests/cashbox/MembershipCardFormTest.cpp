#include "cashbox/ui/MembershipCardReport.h"

#include "platform/ui/PrintedText.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

// The centre's name keeps its designed 14 points while it fits its box and is drawn smaller,
// never past the box, when it does not.
TEST(MembershipCardForm, ACentreNameTooLongForItsBoxIsDrawnSmallerToFit)
{
    for (const char *name : {"Tolv", "Tolvane Martial Arts"}) {
        MembershipCard card;
        card.centreName = QString::fromLatin1(name);
        const report::ReportDefinition form = membershipCardReport(card);
        const auto found = std::find_if(
            form.detail.items.begin(), form.detail.items.end(),
            [&](const report::Item &item) { return item.text && item.text() == card.centreName; });
        ASSERT_NE(found, form.detail.items.end()) << name;
        EXPECT_LE(report::printedWidthMm(card.centreName, found->font), found->rect.width())
            << name;
        if (card.centreName.size() < 8) {
            EXPECT_EQ(found->font.pointSize, 14) << name;
        } else {
            EXPECT_LT(found->font.pointSize, 14) << name;
        }
    }
}
