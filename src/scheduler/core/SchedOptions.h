#pragma once

namespace tolvane::scheduler {

// What a week or month view does beyond its layout.
enum TSchedOption
{
    soHideHeaders = 1 << 0,
    soFlatHeaders = 1 << 1,
    soInstantEdit = 1 << 2,     // a click on a session's text opens its caption editor
    soShowLongAptTime = 1 << 3, // clocks at the ends of a long session's bar
    soDragScroll = 1 << 4,
    soTrackScroll = 1 << 5,      // the view follows the scroll bar's thumb as it is dragged
    soWantF2Key = 1 << 6,        // F2 opens the selected session's caption editor
    soMoveSelection = 1 << 7,    // a new start date takes the selection along
    soShowEndTime = 1 << 8,      // with clocks, a second one for the finish
    soShowTimeAsClocks = 1 << 9, // a clock face instead of the start time's text
};
using TSchedOptions = unsigned;

constexpr TSchedOptions defaultSchedOptions = soInstantEdit | soShowLongAptTime | soDragScroll |
                                              soTrackScroll | soWantF2Key | soMoveSelection;

} // namespace tolvane::scheduler
