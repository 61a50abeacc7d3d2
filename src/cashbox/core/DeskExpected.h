#pragma once

#include "platform/core/Messages.h"

#include <QString>
#include <utility>
#include <variant>

namespace tolvane::cashbox {

// What the desk tells the user when an action is refused or a step of it fails: the message
// with its source tag, exactly as the desk shows it, and the kind of box.
struct DeskMessage
{
    MessageKind kind = MessageKind::Error;
    QString text;
    // Shown with Yes and No instead of OK; the answer changes nothing.
    bool yesNo = false;

    static DeskMessage error(QString text) { return {MessageKind::Error, std::move(text)}; }
    static DeskMessage information(QString text)
    {
        return {MessageKind::Information, std::move(text)};
    }
};

// The value of a desk action, or the message that says why it was refused or failed.
template <typename T> class DeskExpected
{
public:
    DeskExpected(T value) : m_state(std::move(value)) {}
    DeskExpected(DeskMessage message) : m_state(std::move(message)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    // Only when !ok().
    const DeskMessage &message() const { return std::get<DeskMessage>(m_state); }

private:
    std::variant<T, DeskMessage> m_state;
};

// Shows the message through the message service.
inline void showDeskMessage(const DeskMessage &message)
{
    if (message.yesNo)
        messages().confirm(message.text, Answer::Yes, {}, message.kind);
    else
        messages().show(message.kind, message.text);
}

} // namespace tolvane::cashbox
