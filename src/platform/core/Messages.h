#pragma once

#include "storage/core/Failure.h"
#include "storage/core/MessageKind.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvane {

enum class Answer
{
    Yes,
    No,
};

// Every message box of the suite goes through one service, with the exact texts, so that a
// test (or TOLVANE_MESSAGE_LOG for a whole program) can read what the user was told and answer
// the questions.
class MessageService
{
public:
    virtual ~MessageService() = default;

    // A message with an OK button. The caption is the platform's default where empty.
    virtual void show(MessageKind kind, const QString &text, const QString &caption = {}) = 0;
    // A Yes/No question; the default button is the one pressed by Enter. True on Yes.
    virtual bool confirm(const QString &text, Answer defaultButton = Answer::Yes,
                         const QString &caption = {},
                         MessageKind icon = MessageKind::Information) = 0;
    // An OK/Cancel question with OK as the default button. True on OK.
    virtual bool confirmOkCancel(const QString &text, const QString &caption = {}) = 0;
};

// The service in use. Until one is installed, messages are recorded and questions answered No.
MessageService &messages();
// Installs a service (not owned); nullptr restores the default.
void setMessageService(MessageService *service);

inline void showError(const QString &text)
{
    messages().show(MessageKind::Error, text);
}
inline void showInformation(const QString &text)
{
    messages().show(MessageKind::Information, text);
}
inline void showWarning(const QString &text)
{
    messages().show(MessageKind::Warning, text);
}
// Shows why an operation failed: its message in the box of its kind.
inline void showFailure(const Failure &failure, const QString &caption = {})
{
    messages().show(failure.kind(), failure.text(), caption);
}
inline bool askYesNo(const QString &text, Answer defaultButton = Answer::Yes)
{
    return messages().confirm(text, defaultButton);
}

// A service that records every text and answers questions from a script (No when it runs out).
class RecordingMessages : public MessageService
{
public:
    struct Entry
    {
        MessageKind kind;
        QString text;
        QString caption;
        bool question = false;
        Answer defaultButton = Answer::Yes;
        bool okCancel = false; // asked with OK and Cancel rather than Yes and No
    };

    explicit RecordingMessages(QList<Answer> answers = {}) : m_answers(std::move(answers)) {}

    void show(MessageKind kind, const QString &text, const QString &caption = {}) override;
    bool confirm(const QString &text, Answer defaultButton = Answer::Yes,
                 const QString &caption = {}, MessageKind icon = MessageKind::Information) override;
    // Answered from the same script: Yes stands for OK.
    bool confirmOkCancel(const QString &text, const QString &caption = {}) override;

    void addAnswers(const QList<Answer> &answers) { m_answers += answers; }
    const QList<Entry> &entries() const { return m_entries; }
    QStringList texts() const;
    void clear() { m_entries.clear(); }

private:
    QList<Answer> m_answers;
    QList<Entry> m_entries;
};

// Installs a RecordingMessages for the life of the object (tests).
class ScopedRecordingMessages : public RecordingMessages
{
public:
    explicit ScopedRecordingMessages(QList<Answer> answers = {});
    ~ScopedRecordingMessages() override;
};

} // namespace tolvane
