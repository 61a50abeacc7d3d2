#include "utilities/ui/PageSwitch.h"

#include <QTabWidget>

namespace tolvane::utilities {

void showOnlyTab(QTabWidget *tabs, QWidget *page)
{
    const int shown = tabs->indexOf(page);
    for (int index = 0; index < tabs->count(); ++index)
        tabs->setTabVisible(index, index == shown);
    tabs->setCurrentIndex(shown);
}

} // namespace tolvane::utilities
