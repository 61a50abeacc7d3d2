#include "refeditor/core/RowToStore.h"

namespace tolvane::refeditor {

Result<Row> rowToStore(const Table &table, qint32 key)
{
    if (key == 0)
        return table.newRow();
    const Result<std::optional<Row>> found = table.get(key);
    if (!found)
        return found.failure();
    if (!*found)
        return DataError{DataError::Kind::NotFound, table.name(), {}, {}};
    return **found;
}

} // namespace tolvane::refeditor
