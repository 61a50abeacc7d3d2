/*
 * Lays out a title, a grid and two buttons for a step whose texts, columns and object names all
 * come from the caller. The constructor connects nothing: the owner reaches the grid and the
 * buttons through the accessors and gives them their behaviour.
 */
#include "cashbox/ui/ListStepPage.h"

#include "cashbox/ui/DeskWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

ListStepPage::ListStepPage(const char *page, const QString &title, QList<RowGrid::Column> columns,
                           const ButtonName &action, const ButtonName &back, bool backFirst,
                           QWidget *parent)
    : QWidget(parent), m_grid(new RowGrid(std::move(columns), this))
{
    setObjectName(QString::fromLatin1(page));
    QLabel *heading = pageTitle(this, title);
    const auto make = [this](const ButtonName &button) {
        QPushButton *made = deskButton(this, button.name, button.caption);
        made->setToolTip(button.hint);
        return made;
    };
    // Qt's Tab order follows the order of creation, so the buttons are made in the order in which
    // they are laid out, after the grid.
    if (backFirst) {
        m_back = make(back);
        m_action = make(action);
    } else {
        m_action = make(action);
        m_back = make(back);
    }
    auto *row = new QHBoxLayout;
    row->addWidget(backFirst ? m_back : m_action);
    row->addWidget(backFirst ? m_action : m_back);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_grid);
    layout->addLayout(row);
}

} // namespace tolvane::cashbox
