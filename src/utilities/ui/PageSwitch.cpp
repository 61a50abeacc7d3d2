/*
 * Makes a tab widget act as a stack of pages switched by code.
 */
#include "utilities/ui/PageSwitch.h"

#include <QTabBar>
#include <QTabWidget>

namespace tolvane::utilities {

void showOnlyTab(QTabWidget *tabs, QWidget *page)
{
    tabs->tabBar()->hide();
    // A page not among the tabs gives -1, which hides them all.
    const int shown = tabs->indexOf(page);
    for (int index = 0; index < tabs->count(); ++index)
        tabs->setTabVisible(index, index == shown);
    tabs->setCurrentIndex(shown);
}

} // namespace tolvane::utilities
