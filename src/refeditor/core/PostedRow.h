#pragma once

#include "platform/core/CurrentRow.h"

namespace tolvane::refeditor {

// Writes the entry made in the boxes bound to the current row and gives the row's key; a
// refused write fails with insertFailed for a new row, with updateFailed for a stored one.
Result<qint32> postCurrentRow(CurrentRow &row, const QString &insertFailed,
                              const QString &updateFailed);

} // namespace tolvane::refeditor
