#pragma once

#include "platform/core/DbResult.h"
#include "platform/core/PickerEntry.h"
#include "platform/core/Select.h"

namespace tolvane {

// A picker's entries read from a table: each chosen row's text field with the row's key, in
// the select's order.
DbExpected<PickerEntries> pickerEntries(QStringView table, const Select &select,
                                        QStringView textField);

} // namespace tolvane
