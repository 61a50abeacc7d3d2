#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// Rebuilding the database file: every table, with its rows, keys and key counter, and every
// index copied into a new file, which is then put in place of the old one's content. What only
// the engine itself keeps (the key counters' table, the list of unused pages) is made anew, so
// that damage to those, which no table's check sees, is mended too; so are pages that no table
// and no list holds any more.
namespace tolvane::operations {

// Writes rows into the new file in place of a table's own (the rows a repair saved); the
// connection is open on the new file inside its transaction. The failure says why.
using FillTable = std::function<Result<>(QSqlDatabase &rebuilt)>;

// Rebuilds the file of the open connection. The new file is made beside it and written whole
// before it is copied over the old one's pages in one write of the connection, which waits for
// other programs as every write does; a kill at any moment leaves the old content or the new.
// The rows of `filledTable` are not copied: `fill` writes them. A table whose rows cannot be
// read fails the rebuild, and the file is left as it was.
Result<> rebuildDatabase(QSqlDatabase &db, const QString &filledTable = {},
                         const FillTable &fill = {});

} // namespace tolvane::operations
