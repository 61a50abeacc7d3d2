#include "storage/core/ReadTransaction.h"

#include <sqlite3.h>

namespace tolvane::storage {

Result<> holdReadTransaction(sqlite3 *connection)
{
    // BEGIN alone takes no snapshot; the first read does.
    if (sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr,
                     nullptr) == SQLITE_OK)
        return {};
    return DataError{
        DataError::Kind::Database, {}, {}, QString::fromUtf8(sqlite3_errmsg(connection))};
}

} // namespace tolvane::storage
