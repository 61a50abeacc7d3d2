/*
 * Builds the message from a count and a tag; only 1 takes the singular, so 0 gives "entries have".
 */
#include "platform/core/InvalidEntries.h"

namespace tolvane {

QString invalidEntriesMessage(int count, QStringView tag)
{
    return QString::number(count) + QStringLiteral(" entr") +
           (count == 1 ? QStringLiteral("y has") : QStringLiteral("ies have")) +
           QStringLiteral(" invalid data! please correct and try again ") + tag.toString();
}

} // namespace tolvane
