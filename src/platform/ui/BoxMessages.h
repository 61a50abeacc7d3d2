#pragma once

#include "platform/core/Messages.h"

namespace tolvane {

// The message service of the running programs: a message box modal to the active window,
// with the kind's icon and an OK button, or Yes and No for a question.
class BoxMessages : public MessageService
{
public:
    void show(MessageKind kind, const QString &text, const QString &caption = {}) override;
    bool confirm(const QString &text, Answer defaultButton = Answer::Yes,
                 const QString &caption = {}, MessageKind icon = MessageKind::Information) override;
    bool confirmOkCancel(const QString &text, const QString &caption = {}) override;
};

} // namespace tolvane
