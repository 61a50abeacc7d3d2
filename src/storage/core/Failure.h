#pragma once

#include "storage/core/DataError.h"
#include "storage/core/MessageKind.h"

#include <QString>

namespace tolvane {

// Why an operation failed, as the user is told: the message text with its source tag
// ("Unable to save the booking [CB:L0220]") and the kind of box it is shown in. A failure that
// came from the data layer also keeps what the data layer said (the refused field, the
// database's words), so that an operation can put its own message on it and a window can
// still mark the field.
//
//     if (!posted)
//         return posted.failure().withMessage(QStringLiteral("Unable to save [CB:L0220]"));
//     return Failure::information(QStringLiteral("No member has that number [CB:L0230]"));
class Failure
{
public:
    // A failure of the data layer: shown as an error with the data layer's words until an
    // operation gives it its message.
    Failure(DataError detail);

    // A failure with the message the user sees, in an error, information or warning box.
    static Failure message(QString text);
    static Failure information(QString text);
    static Failure warning(QString text);

    const QString &text() const { return m_text; }
    MessageKind kind() const { return m_kind; }
    // The source tag that ends the text, without its brackets ("CB:L0220"); empty when the
    // text ends with none.
    QString tag() const;
    // What the data layer said, when the failure came from it; nullptr otherwise.
    const DataError *detail() const { return m_fromData ? &m_detail : nullptr; }
    // The failure came from the data layer, for this reason.
    bool is(DataError::Kind kind) const { return m_fromData && m_detail.kind == kind; }

    // The same failure with the operation's message in place of its text; what the data layer
    // said stays.
    Failure withMessage(QString text, MessageKind kind = MessageKind::Error) const;

private:
    template <typename T> friend class Result;

    Failure(MessageKind kind, QString text);

    QString m_text;
    MessageKind m_kind = MessageKind::Error;
    // The data layer's detail; for a failure that did not come from it, its text is the
    // message, so that code still reading DbError texts shows the message.
    DataError m_detail;
    bool m_fromData = false;
};

} // namespace tolvane
