#pragma once

#include "storage/core/Result.h"

#include <QDateTime>
#include <QString>

namespace tolvane::scheduler {

class TSchedItem;

// Puts the item's reminder off by the chosen text ("10 minutes"): due again that long after
// now, rounded down to the minute. A text without a known unit counts as 0 minutes; an
// unreadable number is refused and the item stays as it was.
Result<> snoozeReminder(TSchedItem &item, const QString &chosen, const QDateTime &now);

} // namespace tolvane::scheduler
