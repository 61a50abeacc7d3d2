#pragma once

#include <QStringList>

namespace tolvane::utilities {

// The tables the utilities open when their main window is first shown, in that order.
const QStringList &utilityTables();

} // namespace tolvane::utilities
