/*
 * Puts the session's start time and caption together as one line of text.
 */
#include "cashbox/core/ChosenSession.h"

#include "platform/core/Formats.h"

namespace tolvane::cashbox {

QString ChosenSession::entry() const
{
    return QStringLiteral("( ") + formatTime(start) + QStringLiteral(" ) ") + caption;
}

} // namespace tolvane::cashbox
