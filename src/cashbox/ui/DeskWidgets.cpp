#include "cashbox/ui/DeskWidgets.h"

#include <QLabel>
#include <QPushButton>

namespace tolvane::cashbox {

QPushButton *deskButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLabel *deskLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *created = new QLabel(text, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setStyleSheet(style);
    return created;
}

QLabel *pageTitle(QWidget *parent, const QString &text)
{
    auto *title = new QLabel(text, parent);
    title->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: navy;"));
    return title;
}

} // namespace tolvane::cashbox
