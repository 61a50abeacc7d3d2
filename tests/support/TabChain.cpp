/*
 * Walks the circular focus chain once from the given widget and collects names of Tab fields in
 * the form. The starting widget must belong to the chain, or the loop would not end.
 */
#include "support/TabChain.h"

#include <QWidget>

namespace tolvane::test {

QStringList tabChain(QWidget *form, QWidget *first)
{
    QStringList names;
    QWidget *widget = first;
    do {
        if (form->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}

} // namespace tolvane::test
