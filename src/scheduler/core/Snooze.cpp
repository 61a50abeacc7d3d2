#include "scheduler/core/Snooze.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedItem.h"

namespace tolvane::scheduler {

Result<> snoozeReminder(TSchedItem &item, const QString &chosen, const QDateTime &now)
{
    const std::optional<int> minutes = ParseDuration(chosen);
    if (!minutes)
        return Failure::message(
            QStringLiteral("'%1' is not a valid floating point value").arg(chosen.trimmed()));
    // Whole minutes from the start to now, cut towards zero: negative before the start.
    const qint64 sinceStart = secondsBetween(item.Start(), now) / 60;
    item.SetSnoozeInterval(int(*minutes + sinceStart + item.AlarmAdvance()));
    return {};
}

} // namespace tolvane::scheduler
