#pragma once

#include <QRect>
#include <functional>
#include <vector>

namespace tolvane::scheduler {

// The parts of a printed page, in drawing order.
enum TSchedPageEntry
{
    pePage = 0, // the whole page: only drawn around, never laid out
    peTopLeftColontitle = 1,
    peTopCenterColontitle = 2,
    peTopRightColontitle = 3,
    peTitle = 4,
    peAboveBody = 5,
    peBody = 6,
    peBelowBody = 7,
    peBottomLeftColontitle = 8,
    peBottomCenterColontitle = 9,
    peBottomRightColontitle = 10,
};

// The owner's say on where a part goes and whether it is shown.
using LayoutEntryHook = std::function<void(TSchedPageEntry, QRect &rect, bool &show)>;

// The heights the parts take by default.
struct PageEntryHeights
{
    int colontitle = 0; // a line of the header or footer font
    int title = 0;      // the title box
};

struct PagePart
{
    TSchedPageEntry entry = pePage;
    QRect rect;
    bool shown = false;
};

struct PageMargins
{
    int header = 0; // the top texts and the title
    int footer = 0; // the free parts beside the body and the bottom texts
};

// The parts 1 to 10 laid out down `page` in order, each shown part pushing the ones after it
// below itself and a hidden part taking no room: the top texts share a line at the top, the
// title follows them, the body fills what is left above the footer and the bottom texts sit
// at the page bottom.
std::vector<PagePart> layoutPage(const QRect &page, const PageEntryHeights &heights,
                                 int footerHeight, const LayoutEntryHook &hook = {});

// The heights of the page's header (the top texts' line and the title) and footer (the bands
// above and below the body and the bottom texts' line) with the owner's layout; a line is as
// high as its highest shown text, a hidden part counts nothing, and the body's height is the
// view's.
PageMargins measurePage(const PageEntryHeights &heights, const LayoutEntryHook &hook = {});

} // namespace tolvane::scheduler
