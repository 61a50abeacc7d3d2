#pragma once

#include "storage/core/Result.h"

namespace tolvane::scheduler {

// The tables the scheduler's main window opens on its first showing; a failure ends the
// program ("[L0761]").
Result<> openSchedulerTables();
// Reads them again when a page that uses them is entered; a failure is shown and work goes
// on ("[L0361]").
Result<> refreshSchedulerTables();

} // namespace tolvane::scheduler
