/*
 * Builds failures either from a data layer error or from a message, and lets an operation reword
 * them without losing their origin.
 */
#include "storage/core/Failure.h"

#include <utility>

namespace tolvane {

Failure::Failure(DataError detail)
    : m_text(detail.text), m_detail(std::move(detail)), m_fromData(true)
{
}

// The detail copies m_text, which is set by then because the class declares it first.
Failure::Failure(MessageKind kind, QString text)
    : m_text(std::move(text)), m_kind(kind), m_detail{DataError::Kind::Database, {}, {}, m_text}
{
}

Failure Failure::message(QString text)
{
    return Failure(MessageKind::Error, std::move(text));
}

Failure Failure::information(QString text)
{
    return Failure(MessageKind::Information, std::move(text));
}

Failure Failure::warning(QString text)
{
    return Failure(MessageKind::Warning, std::move(text));
}

QString Failure::tag() const
{
    const QStringView text = QStringView(m_text).trimmed();
    if (!text.endsWith(u']'))
        return {};
    // In "Unable to save [CB:L0220]" the bracket opens at 15 of 25 characters, so 8 are taken from
    // 16.
    const qsizetype open = text.lastIndexOf(u'[');
    return open < 0 ? QString() : text.sliced(open + 1, text.size() - open - 2).toString();
}

Failure Failure::withMessage(QString text, MessageKind kind) const
{
    Failure replaced = *this;
    replaced.m_text = std::move(text);
    replaced.m_kind = kind;
    if (!m_fromData)
        replaced.m_detail.text = replaced.m_text;
    return replaced;
}

} // namespace tolvane
