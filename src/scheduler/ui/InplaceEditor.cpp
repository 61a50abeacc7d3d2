/*
 * Turns Enter, Escape and loss of focus into accepted() or cancelled(). It neither stores the text
 * nor hides itself, so the receiver must do both.
 */
#include "scheduler/ui/InplaceEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tolvane::scheduler {

InplaceEditor::InplaceEditor(QWidget *view) : QPlainTextEdit(view)
{
    setObjectName(QStringLiteral("InplaceEditor"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    hide();
}

void InplaceEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT accepted();
        return;
    case Qt::Key_Escape:
        Q_EMIT cancelled();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab is handed to the view at once, and the text edit does not see it.
        QCoreApplication::sendEvent(parentWidget(), event);
        return;
    default:
        QPlainTextEdit::keyPressEvent(event);
    }
}

void InplaceEditor::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Hiding the box also takes its focus; the test keeps that from accepting a caption already
    // accepted or cancelled.
    if (isVisible())
        Q_EMIT accepted();
}

} // namespace tolvane::scheduler
