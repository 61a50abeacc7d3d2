/*
 * Stands in for a tab widget's own tab bar, which it hides, with checkable buttons in a grid. A
 * button's group id and its place in m_buttons both equal its tab's index. Buttons are made in the
 * constructor alone, so the tabs must be there before it runs; after tabs are shown or hidden,
 * showTabs must be called.
 */
#include "desktop/ui/TabColumns.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace tolvane::desktop {

namespace {

constexpr int Columns = 2;

} // namespace

TabColumns::TabColumns(QTabWidget &pages, QWidget *parent)
    : QWidget(parent), m_pages(pages), m_layout(new QGridLayout(this)),
      m_group(new QButtonGroup(this))
{
    setObjectName(pages.objectName() + QStringLiteral("Tabs"));
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(1);
    m_pages.tabBar()->hide();
    for (int index = 0; index < m_pages.count(); ++index) {
        auto *button = new QToolButton(this);
        button->setText(m_pages.tabText(index));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_group->addButton(button, index);
        m_buttons.append(button);
    }
    // A click changes the page, and the page change marks the button. Marking cannot loop back,
    // because idClicked is not emitted by setChecked.
    connect(m_group, &QButtonGroup::idClicked, &m_pages, &QTabWidget::setCurrentIndex);
    connect(&m_pages, &QTabWidget::currentChanged, this, &TabColumns::markCurrent);
    showTabs();
}

void TabColumns::showTabs()
{
    // This takes the buttons out of the layout only; they stay children of this widget.
    for (QToolButton *button : m_buttons)
        m_layout->removeWidget(button);
    QList<QToolButton *> shown;
    for (int index = 0; index < m_buttons.size(); ++index) {
        const bool visible = m_pages.isTabVisible(index);
        m_buttons.at(index)->setVisible(visible);
        if (visible)
            shown.append(m_buttons.at(index));
    }
    // Down the first column, then down the second, in the page control's order.
    const int rows = int((shown.size() + Columns - 1) / Columns);
    // Five visible tabs give (5 + 1) / 2 = 3 rows: places 0 to 2 fill the first column, 3 and 4
    // the second. With none visible rows is 0, but the loop does not run, so nothing is divided by
    // it.
    for (int place = 0; place < shown.size(); ++place)
        m_layout->addWidget(shown.at(place), place % rows, place / rows);
    // The window's layout takes the new size at once, not at the next turn of the event loop.
    m_layout->activate();
    updateGeometry();
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->activate();
    markCurrent(m_pages.currentIndex());
}

void TabColumns::markCurrent(int index)
{
    // The index is -1 when there is no current page. Checking a button unchecks the former one, as
    // the group is exclusive.
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(true);
}

} // namespace tolvane::desktop
