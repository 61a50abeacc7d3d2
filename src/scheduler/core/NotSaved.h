#pragma once

#include "storage/core/Failure.h"

#include <QString>

namespace tolvane::scheduler {

// What the user is told when a change made in a view could not be stored: what was not saved
// ("The session", "The move"), and why, in words a person can act on.
Failure notSaved(const QString &what, const Failure &failure);

} // namespace tolvane::scheduler
