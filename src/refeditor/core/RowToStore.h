#pragma once

#include "storage/core/Table.h"

namespace tolvane::refeditor {

// The row an editor's store writes: a new row holding the table's defaults for key 0, else the
// stored row with this key (NotFound when another program deleted it meanwhile). A failure
// carries the store's message.
Result<Row> rowToStore(const Table &table, qint32 key, const QString &failed);

// Writes the row; the row's key, or the failure with the store's message.
Result<qint32> storeRow(const Table &table, Row &row, const QString &failed);

} // namespace tolvane::refeditor
