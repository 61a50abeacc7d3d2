/*
 * Checks how a printed page is divided into texts, title, body and optional bands, first with the
 * default layout and then with an owner's hook that alters parts. measurePage() works out the
 * header and footer margins, and its footer is passed on to layoutPage(), which places the parts.
 */
#include "scheduler/core/PageLayout.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;

namespace {

const QRect page(0, 0, 600, 800);
const PageEntryHeights heights{12, 100};

// Entries are numbered from 1 and parts are stored in that order, hence the minus one.
QRect rectOf(const std::vector<PagePart> &parts, TSchedPageEntry entry)
{
    return parts[size_t(entry) - 1].rect;
}

} // namespace

TEST(PageLayout, TextsTitleAndBodyFollowOneAnotherDownThePage)
{
    // The body gets what the margins leave: 800 - 112 - 12 = 676. The hidden band above it is
    // offered all 688 pixels down to the page's end but takes no room.
    const std::vector<PagePart> parts = layoutPage(page, heights, 12);
    ASSERT_EQ(parts.size(), 10u);
    const struct
    {
        TSchedPageEntry entry;
        QRect rect;
        bool shown;
    } cases[] = {
        {peTopLeftColontitle, QRect(0, 0, 600, 12), true},
        {peTopRightColontitle, QRect(0, 0, 600, 12), true},
        {peTitle, QRect(0, 12, 600, 100), true},
        {peAboveBody, QRect(0, 112, 600, 688), false},
        {peBody, QRect(0, 112, 600, 676), true},
        {peBelowBody, QRect(0, 788, 600, 12), false},
        {peBottomCenterColontitle, QRect(0, 788, 600, 12), true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rectOf(parts, c.entry), c.rect) << c.entry;
        EXPECT_EQ(parts[size_t(c.entry) - 1].shown, c.shown) << c.entry;
    }
    EXPECT_EQ(measurePage(heights).header, 112);
    EXPECT_EQ(measurePage(heights).footer, 12);
}

TEST(PageLayout, TheOwnersLayoutMovesPartsAndChangesTheMargins)
{
    const struct
    {
        const char *name;
        LayoutEntryHook hook;
        int header;
        int footer;
        QRect body;
    } cases[] = {
        {"title hidden",
         [](TSchedPageEntry entry, QRect &, bool &show) {
             if (entry == peTitle)
                 show = false;
         },
         12, 12, QRect(0, 12, 600, 776)},
        {"taller title",
         [](TSchedPageEntry entry, QRect &rect, bool &) {
             if (entry == peTitle)
                 rect.setHeight(150);
         },
         162, 12, QRect(0, 162, 600, 626)},
        {"band above the body",
         [](TSchedPageEntry entry, QRect &rect, bool &show) {
             if (entry == peAboveBody) {
                 rect.setHeight(30);
                 show = true;
             }
         },
         112, 42, QRect(0, 142, 600, 646)},
    };
    // The same hook goes to both calls, or margins and parts would disagree. The band of 30 is
    // counted in the footer, 12 + 30 = 42, yet pushes the body down to 142. Its height is 800 -
    // 112 - 42 = 646, so it still ends at 788, where the bottom texts start.
    for (const auto &c : cases) {
        const PageMargins margins = measurePage(heights, c.hook);
        EXPECT_EQ(margins.header, c.header) << c.name;
        EXPECT_EQ(margins.footer, c.footer) << c.name;
        const std::vector<PagePart> parts = layoutPage(page, heights, margins.footer, c.hook);
        EXPECT_EQ(rectOf(parts, peBody), c.body) << c.name;
        EXPECT_EQ(rectOf(parts, peBottomLeftColontitle), QRect(0, 788, 600, 12)) << c.name;
    }
}
