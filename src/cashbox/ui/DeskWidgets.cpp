/*
 * Builds the buttons, labels and titles of the cashbox pages with a common set-up, and makes Enter
 * in a field press a button. Each builder creates its widget as a child of the parent it is given,
 * which then owns it. The Enter behaviour is an event filter hung on the field, so neither the
 * field nor the button needs a subclass.
 */
#include "cashbox/ui/DeskWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tolvane::cashbox {

namespace {

class EnterClicks : public QObject
{
public:
    // The field owns the filter, so both go together; the button is only pointed to and must live
    // as long as keys can reach the field.
    EnterClicks(QWidget *field, QPushButton *button) : QObject(field), m_button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_button->click();
                // True ends the key press here, so the field does not act on it too, even when the
                // button is disabled and click() does nothing.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton *m_button;
};

} // namespace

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

void clickOnEnter(QWidget *field, QPushButton *button)
{
    field->installEventFilter(new EnterClicks(field, button));
}

} // namespace tolvane::cashbox
