#pragma once

#include "storage/core/Result.h"

#include <QString>

class QSqlQuery;

namespace tolvane::storage {

// The data layer's statements on the connection "Tolvane", each prepared once and run again
// with new values: compiling a statement costs more than running it (most of a look-up of a
// forty-column row), and a desk booking or a close runs the same few statements many times.
// The statements belong to the connection and go when it is closed.
//
// Returns the prepared, forward-only statement of this text, or the failure with the driver's
// words when it cannot be prepared. The statement stays the cache's: bind, run, read what it
// gave and finish() it before asking for another.
Result<QSqlQuery *> preparedStatement(const QString &sql);

} // namespace tolvane::storage
