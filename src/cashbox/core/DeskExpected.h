#pragma once

#include "platform/core/Messages.h"

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace tolvane::cashbox {

// What the desk tells the user when an action is refused or a step of it fails: the message
// with its source tag, exactly as the desk shows it, and the kind of box.
class DeskMessage
{
public:
    static DeskMessage message(QString text) { return {MessageKind::Error, std::move(text)}; }
    static DeskMessage information(QString text)
    {
        return {MessageKind::Information, std::move(text)};
    }
    static DeskMessage warning(QString text) { return {MessageKind::Warning, std::move(text)}; }

    const QString &text() const { return m_text; }
    MessageKind kind() const { return m_kind; }

private:
    DeskMessage(MessageKind kind, QString text) : m_text(std::move(text)), m_kind(kind) {}

    QString m_text;
    MessageKind m_kind = MessageKind::Error;
};

// Success of a desk action, or the message that says why it was refused or failed.
class [[nodiscard]] DeskResult
{
public:
    DeskResult() = default;
    DeskResult(DeskMessage failure) : m_failure(std::move(failure)) {}

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }
    // Only when !ok().
    const DeskMessage &failure() const { return *m_failure; }

private:
    std::optional<DeskMessage> m_failure;
};

// The value of a desk action, or the message that says why it was refused or failed.
template <typename T> class [[nodiscard]] DeskExpected
{
public:
    DeskExpected(T value) : m_state(std::move(value)) {}
    DeskExpected(DeskMessage failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    // Only when !ok().
    const DeskMessage &failure() const { return std::get<DeskMessage>(m_state); }

private:
    std::variant<T, DeskMessage> m_state;
};

// Shows the message through the message service.
inline void showDeskMessage(const DeskMessage &message)
{
    messages().show(message.kind(), message.text());
}

} // namespace tolvane::cashbox
