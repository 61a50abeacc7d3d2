/*
 * Filters the close event of a main window: unfinished work is dealt with first, then the question
 * is asked, and a refusal of either ignores the event and stops it.
 */
#include "frame/ui/ClosingQuestion.h"

#include <QCloseEvent>
#include <QWidget>

namespace tolvane {

ClosingQuestion::ClosingQuestion(QWidget *mainWindow, QString question, Answer defaultAnswer)
    : QObject(mainWindow), m_question(std::move(question)), m_default(defaultAnswer)
{
    mainWindow->installEventFilter(this);
}

bool ClosingQuestion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || watched != parent())
        return false;
    auto *finishing = dynamic_cast<FinishBeforeClosing *>(watched);
    if ((!finishing || finishing->finishBeforeClosing()) &&
        messages().confirm(m_question, m_default))
        return false;
    // Without this the event, accepted by default, would still close the window.
    event->ignore();
    return true;
}

void installClosingQuestion(QWidget *mainWindow, const ProgramIdentity &identity)
{
    // The window is the filter's parent and so deletes it.
    if (!identity.closeQuestion.isEmpty())
        new ClosingQuestion(mainWindow, identity.closeQuestion, identity.closeDefault);
}

} // namespace tolvane
