#include "cashbox/ui/ListStepPage.h"

#include "cashbox/ui/DeskWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

ListStepPage::ListStepPage(const char *page, const QString &title, QList<RowGrid::Column> columns,
                           const QList<ButtonName> &buttons, QWidget *parent)
    : QWidget(parent), m_grid(new RowGrid(std::move(columns), this))
{
    setObjectName(QString::fromLatin1(page));
    QLabel *heading = pageTitle(this, title);
    auto *row = new QHBoxLayout;
    for (const ButtonName &button : buttons)
        row->addWidget(deskButton(this, button.name, button.caption));
    for (const ButtonName &button : buttons)
        this->button(button.name)->setToolTip(button.hint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_grid);
    layout->addLayout(row);
}

QPushButton *ListStepPage::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace tolvane::cashbox
