#pragma once

#include "storage/core/Field.h"
#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"
#include "storage/core/Select.h"

namespace tolvane {

// A picker's entries read from a table: each chosen row's text field with the row's key, in
// the select's order.
Result<PickerEntries> pickerEntries(TableId table, const Select &select, Field textField);
Result<PickerEntries> pickerEntries(QStringView table, const Select &select, QStringView textField);

} // namespace tolvane
