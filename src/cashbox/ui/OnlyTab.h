#pragma once

class QTabWidget;
class QWidget;

namespace tolvane::cashbox {

// Shows `page` as the one visible tab of `tabs`: the cashbox's pages and the booking desk's
// steps are walked through one at a time, never chosen from a tab bar.
void showOnlyTab(QTabWidget *tabs, QWidget *page);

} // namespace tolvane::cashbox
