/*
 * Holds the one message service the program talks to, and the recorder that stands in when none is
 * installed. Callers ask for the service at each message, so a change of service takes effect from
 * the next one.
 */
#include "platform/core/Messages.h"

namespace tolvane {

namespace {
MessageService *installedService = nullptr;
} // namespace

MessageService &messages()
{
    // Built on the first call and kept until the program ends, so its entries add up across all
    // uses of the default.
    static RecordingMessages fallback;
    return installedService ? *installedService : fallback;
}

void setMessageService(MessageService *service)
{
    installedService = service;
}

void RecordingMessages::show(MessageKind kind, const QString &text, const QString &caption)
{
    m_entries.append({kind, text, caption, false, Answer::Yes});
}

bool RecordingMessages::confirm(const QString &text, Answer defaultButton, const QString &caption,
                                MessageKind icon)
{
    m_entries.append({icon, text, caption, true, defaultButton});
    const Answer answer = m_answers.isEmpty() ? Answer::No : m_answers.takeFirst();
    return answer == Answer::Yes;
}

bool RecordingMessages::confirmOkCancel(const QString &text, const QString &caption)
{
    const bool ok = confirm(text, Answer::Yes, caption);
    // confirm() has just appended this question's entry, so last() is that entry.
    m_entries.last().okCancel = true;
    return ok;
}

QStringList RecordingMessages::texts() const
{
    QStringList result;
    for (const Entry &entry : m_entries)
        result << entry.text;
    return result;
}

ScopedRecordingMessages::ScopedRecordingMessages(QList<Answer> answers)
    : RecordingMessages(std::move(answers))
{
    setMessageService(this);
}

ScopedRecordingMessages::~ScopedRecordingMessages()
{
    // This returns to the default, whichever service was installed before, so these objects must
    // not be nested.
    setMessageService(nullptr);
}

} // namespace tolvane
