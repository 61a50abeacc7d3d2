#pragma once

#include "storage/core/Table.h"

namespace tolvane::refeditor {

// The row an editor's store writes: a new row holding the table's defaults for key 0, else the
// stored row with this key (NotFound when another program deleted it meanwhile).
Result<Row> rowToStore(const Table &table, qint32 key);

} // namespace tolvane::refeditor
