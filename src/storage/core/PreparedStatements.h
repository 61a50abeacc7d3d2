#pragma once

#include "storage/core/Result.h"

#include <QString>

class QSqlDatabase;
class QSqlQuery;

namespace tolvane::storage {

// The data layer's statements of a connection, each prepared once and run again with new
// values: compiling a statement costs more than running it (most of a look-up of a
// forty-column row), and a desk booking or a close runs the same few statements many times.
// The statements belong to the connection and go when it is closed.
//
// Returns a prepared, forward-only statement of this text that is not in use, or the failure
// with the driver's words when it cannot be prepared. The statement stays the cache's: bind,
// run, read what it gave and finish() it. Until then it is in use: asking for the same text
// meanwhile (a row callback that reads the table it walks) gives another statement, and the
// cache never drops it.
Result<QSqlQuery *> preparedStatement(const QSqlDatabase &db, const QString &sql);

} // namespace tolvane::storage
