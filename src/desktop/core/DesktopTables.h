#pragma once

#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::desktop {

// The eighteen tables the table desktop shows, in the order they are opened when the main
// window is first shown.
QStringList desktopTables();

// Opens them in that order; the failure the user is told when one of them cannot be opened.
Result<> openDesktopTables();

} // namespace tolvane::desktop
