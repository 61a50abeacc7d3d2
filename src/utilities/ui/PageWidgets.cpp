/*
 * Makes the buttons and bold labels of the pages; the parent passed in owns each widget and
 * deletes it.
 */
#include "utilities/ui/PageWidgets.h"

#include <QLabel>
#include <QPushButton>

namespace tolvane::utilities {

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QLabel *heading(const QString &text, QWidget *parent, int pointSize)
{
    QLabel *label = bold(text, parent);
    // Starts from the label's current font, so the bold set by `bold` survives the change of size.
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *bold(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace tolvane::utilities
