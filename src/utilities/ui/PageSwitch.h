#pragma once

class QTabWidget;
class QWidget;

namespace tolvane::utilities {

// Shows `page` as the one visible page of `tabs`, with the tab bar hidden: the utilities'
// tasks are reached from the main menu one at a time, never from a tab bar.
void showOnlyTab(QTabWidget *tabs, QWidget *page);

} // namespace tolvane::utilities
