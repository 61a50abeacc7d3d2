#pragma once

#include "storage/core/Result.h"

struct sqlite3;

namespace tolvane::storage {

// Begins a read transaction on a connection of SQLite's own interface and reads the schema,
// so that from here on every read of that connection sees the same committed state, whatever
// other programs write meanwhile, until the connection is closed. The failure carries the
// database's words.
Result<> holdReadTransaction(sqlite3 *connection);

} // namespace tolvane::storage
