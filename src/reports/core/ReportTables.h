#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"

namespace tolvane::reports {

// The tables the report window keeps open: the groups, the members and the suppliers. At the
// first showing a table that cannot be read ends the program; when a report page opens, the
// failure is only shown.
Result<> openReportTables();    // "Unable to open one or more tables. [L0414]"
Result<> refreshReportTables(); // "Unable to refresh data in one or more tables. [L0393]"

// The pickers' entries, each with its row's key.
Result<PickerEntries> groupEntries();    // by name; "... Group names. [L440]"
Result<PickerEntries> supplierEntries(); // by name; "... Supplier names. [L0456]"
// Every stock item in display order, keyed by its Unique, so that an item added or moved
// since the list was filled is still found by its key and not by its place.
Result<PickerEntries> stockEntries();

} // namespace tolvane::reports
