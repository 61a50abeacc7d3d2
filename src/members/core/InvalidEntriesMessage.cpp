/*
 * Puts the count, wording and tag together in one sentence; only 1 is singular, so 0 gives "0
 * entries have".
 */
#include "members/core/InvalidEntriesMessage.h"

namespace tolvane::members {

QString invalidEntriesMessage(int count, const QString &tag)
{
    return QString::number(count) + QStringLiteral(" entr") +
           (count == 1 ? QStringLiteral("y has") : QStringLiteral("ies have")) +
           QStringLiteral(" invalid data! please correct and try again ") + tag;
}

} // namespace tolvane::members
