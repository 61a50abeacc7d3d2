/*
 * Walks a form's layouts depth first, gathers the widgets that accept Tab, and then chains each
 * one to the next.
 */
#include "platform/ui/TabOrder.h"

#include <QLayout>
#include <QWidget>

namespace tolvane {

namespace {

void collectFields(const QLayout *layout, QList<QWidget *> &fields)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget()) {
            // A widget that takes Tab itself is one stop and is not searched further; only others,
            // such as group boxes, are entered.
            if (widget->focusPolicy() & Qt::TabFocus)
                fields << widget;
            else if (widget->layout() != nullptr)
                collectFields(widget->layout(), fields);
        } else if (const QLayout *inner = item->layout()) {
            collectFields(inner, fields);
        }
    }
}

} // namespace

void setTabOrderFromLayout(QWidget *form)
{
    if (form->layout() == nullptr)
        return;
    QList<QWidget *> fields;
    collectFields(form->layout(), fields);
    // Starts at 1 to link pairs, so fewer than two fields change nothing.
    for (qsizetype i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(fields[i - 1], fields[i]);
}

} // namespace tolvane
