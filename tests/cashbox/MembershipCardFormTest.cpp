#include "cashbox/ui/MembershipCardReport.h"
#include "platform/ui/PrintedText.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

// The centre's name and the member's name keep their designed sizes while they fit their
// places and are drawn smaller, never past their place nor cut, when they do not; a member's
// name too long even at the smallest size goes on two lines within the row.
TEST(MembershipCardForm, ANameTooLongForItsPlaceIsDrawnSmallerToFit)
{
    const struct
    {
        bool centre;
        QString name;
        double designed;
        bool fits;
    } cases[] = {
        {true, QStringLiteral("Tolv"), 14, true},
        {true, QStringLiteral("Tolvane Martial Arts"), 14, false},
        {false, QStringLiteral("Tom Brown"), 10, true},
        {false, QStringLiteral("Annemarie Christabella Jo Konstantinopoulou-Fitzger"), 10, false},
        {false, QStringLiteral("W") + QString(24, u'w') + QStringLiteral(" M") + QString(24, u'm'),
         10, false},
    };
    for (const auto &c : cases) {
        MembershipCard card;
        (c.centre ? card.centreName : card.name) = c.name;
        const report::ReportDefinition form = membershipCardReport(card);
        const auto found = std::find_if(
            form.detail.items.begin(), form.detail.items.end(), [&](const report::Item &item) {
                return item.text && QString(item.text()).replace(u'\n', u' ') == c.name;
            });
        ASSERT_NE(found, form.detail.items.end()) << c.name.toStdString();
        const QStringList lines = found->text().split(u'\n');
        for (const QString &line : lines)
            EXPECT_LE(report::printedWidthMm(line, found->font), found->rect.width())
                << c.name.toStdString();
        EXPECT_LE(double(lines.size()) * found->font.lineHeightMm(), found->rect.height())
            << c.name.toStdString();
        if (c.fits) {
            EXPECT_EQ(found->font.pointSize, c.designed) << c.name.toStdString();
        } else {
            EXPECT_LT(found->font.pointSize, c.designed) << c.name.toStdString();
        }
    }
}
