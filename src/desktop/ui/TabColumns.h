#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QTabWidget;
class QToolButton;

namespace tolvane::desktop {

// The tabs of a page control on its left, in rows of two side by side, so that every title is
// read whole however many tabs there are. Shows the visible tabs of the page control, marks its
// current page and makes a clicked tab's page current.
class TabColumns : public QWidget
{
    Q_OBJECT

public:
    TabColumns(QTabWidget &pages, QWidget *parent = nullptr);

    // Lays out the tabs visible now.
    void showTabs();
    QToolButton *tab(int index) const { return m_buttons.at(index); }

private:
    void markCurrent(int index);

    QTabWidget &m_pages;
    QGridLayout *m_layout;
    QButtonGroup *m_group;
    QList<QToolButton *> m_buttons;
};

} // namespace tolvane::desktop
