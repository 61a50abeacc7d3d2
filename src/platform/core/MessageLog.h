#pragma once

#include "platform/core/Messages.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane {

// The message service of a whole-program check: each message's text, questions included, is
// appended to a file as one line instead of being shown, and questions are answered from a
// list given in advance (No once the list runs out).
class LogMessages : public MessageService
{
public:
    LogMessages(QString logPath, QList<Answer> answers);

    void show(MessageKind kind, const QString &text, const QString &caption = {}) override;
    bool confirm(const QString &text, Answer defaultButton = Answer::Yes,
                 const QString &caption = {}, MessageKind icon = MessageKind::Information) override;
    bool confirmOkCancel(const QString &text, const QString &caption = {}) override;

private:
    void append(const QString &text);

    QString m_logPath;
    QList<Answer> m_answers;
};

// The answers of TOLVANE_ANSWERS: "yes" and "no" (any case) separated by commas. nullopt when
// an entry is neither.
std::optional<QList<Answer>> parseAnswers(const QString &text);

struct MessageLogSetting
{
    QString logPath; // empty: no log asked for
    QList<Answer> answers;
    QString problem; // why the setting cannot be used; empty when it can
};

// Reads TOLVANE_MESSAGE_LOG and TOLVANE_ANSWERS. The log file must be writable (it is
// created when missing), so that a check never runs with its messages going nowhere.
MessageLogSetting messageLogSettingFromEnvironment();

} // namespace tolvane
