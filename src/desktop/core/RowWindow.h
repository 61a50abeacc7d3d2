#pragma once

#include "storage/core/Table.h"

namespace tolvane::desktop {

// Up to `limit` rows of a select, starting at the 0-based position `offset` of its order. The
// data layer reads a select whole; a grid over half a million account rows reads only the
// rows it shows, a window at a time.
Result<QList<Row>> readRowWindow(const Table &table, const Select &select, int offset, int limit);

} // namespace tolvane::desktop
