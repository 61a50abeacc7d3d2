#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::cashbox {

// The desk group's bookings of days before the desk's day: a session left open across midnight,
// which the desk's day no longer shows. One notice per day, earliest first: "The session of
// 18/12/2026 is still open: 42 bookings".
Result<QStringList> earlierOpenSessions(const Desk &desk);

} // namespace tolvane::cashbox
