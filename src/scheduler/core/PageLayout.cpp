#include "scheduler/core/PageLayout.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

// The default place of a part within the running rectangle; false for a part not shown.
bool layoutEntry(TSchedPageEntry entry, QRect &rect, const PageEntryHeights &heights,
                 int footerHeight)
{
    switch (entry) {
    case peTopLeftColontitle:
    case peTopCenterColontitle:
    case peTopRightColontitle:
        rect.setHeight(heights.colontitle);
        return true;
    case peTitle:
        rect.setHeight(heights.title);
        return true;
    case peBody:
        rect.setHeight(rect.height() - footerHeight);
        return true;
    case peBottomLeftColontitle:
    case peBottomCenterColontitle:
    case peBottomRightColontitle:
        rect.setTop(rect.bottom() + 1 - heights.colontitle);
        return true;
    case pePage:
    case peAboveBody:
    case peBelowBody:
        break;
    }
    return false;
}

// The groups of parts stacked down a page; the parts of one group share a line.
int groupOf(TSchedPageEntry entry)
{
    if (entry <= peTopRightColontitle)
        return 0;
    if (entry == peTitle)
        return 1;
    if (entry <= peBelowBody)
        return 2;
    return 3;
}

} // namespace

std::vector<PagePart> layoutPage(const QRect &page, const PageEntryHeights &heights,
                                 int footerHeight, const LayoutEntryHook &hook)
{
    std::vector<PagePart> parts;
    // The running top: a shown part pushes the parts after it down below itself; a hidden
    // part takes no room.
    int top = page.top();
    int lineBottom = top - 1;
    int above = 0;
    for (int value = peTopLeftColontitle; value <= peBottomRightColontitle; ++value) {
        const auto entry = TSchedPageEntry(value);
        QRect rect(page.left(), top, page.width(), page.bottom() + 1 - top);
        // The body leaves room for the footer, less a band shown above the body, which the
        // footer counts but which already lies above it.
        bool shown = layoutEntry(entry, rect, heights, footerHeight - above);
        if (hook)
            hook(entry, rect, shown);
        parts.push_back({entry, rect, shown});
        if (shown && entry == peAboveBody)
            above = rect.height();
        if (shown)
            lineBottom = std::max(lineBottom, rect.bottom());
        // The top texts share one line; the bottom texts sit at the page bottom.
        if (entry >= peTopRightColontitle && entry < peBottomLeftColontitle)
            top = std::max(top, lineBottom + 1);
    }
    return parts;
}

PageMargins measurePage(const PageEntryHeights &heights, const LayoutEntryHook &hook)
{
    int groups[4] = {};
    for (int value = peTopLeftColontitle; value <= peBottomRightColontitle; ++value) {
        const auto entry = TSchedPageEntry(value);
        if (entry == peBody)
            continue;
        QRect rect(0, 0, 0, 0);
        bool shown = layoutEntry(entry, rect, heights, 0);
        if (hook)
            hook(entry, rect, shown);
        if (!shown)
            continue;
        int &group = groups[groupOf(entry)];
        // The bands beside the body lie one above the other; the texts of a line side by side.
        group = groupOf(entry) == 2 ? group + rect.height() : std::max(group, rect.height());
    }
    return {groups[0] + groups[1], groups[2] + groups[3]};
}

} // namespace tolvane::scheduler
