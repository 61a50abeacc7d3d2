#pragma once

#include "frame/ui/ProgramIdentity.h"
#include "platform/core/Messages.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tolvane {

// A main window with work to finish before the closing question (a row still in edit) does it
// here; false, with the user told why, keeps the window open without the question.
class FinishBeforeClosing
{
public:
    virtual ~FinishBeforeClosing() = default;
    virtual bool finishBeforeClosing() = 0;
};

// Asks the program's closing question when the user closes its main window, and keeps the
// window open on No. Installed by the program start on every main window that has a question.
class ClosingQuestion : public QObject
{
public:
    ClosingQuestion(QWidget *mainWindow, QString question, Answer defaultAnswer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_question;
    Answer m_default;
};

// Installs the program's closing question on its main window, when the program has one.
void installClosingQuestion(QWidget *mainWindow, const ProgramIdentity &identity);

} // namespace tolvane
