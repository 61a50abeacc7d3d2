#pragma once

namespace tolvane::scheduler {

// The composite view's modes; the view tabs "Day View", "Week View", "Month View" choose
// vmDay, vmWeek and vmMonth.
enum TSchedViewMode
{
    vmDay = 0,
    vmWorkWeek = 1,
    vmWeek = 2,
    vmMonth = 3,
};

// The mode a view tab stands for: tab 0 the day, tab n > 0 mode n + 1.
constexpr TSchedViewMode viewModeOfTab(int tab)
{
    return tab == 0 ? vmDay : TSchedViewMode(tab + 1);
}

// The tab of a mode shown: the work week is shown by the day view, under its tab.
constexpr int tabOfViewMode(TSchedViewMode mode)
{
    return mode == vmWeek ? 1 : mode == vmMonth ? 2 : 0;
}

} // namespace tolvane::scheduler
