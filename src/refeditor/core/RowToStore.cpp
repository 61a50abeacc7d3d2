#include "refeditor/core/RowToStore.h"

namespace tolvane::refeditor {

DbExpected<Row> rowToStore(const Table &table, qint32 key)
{
    if (key == 0)
        return table.newRow();
    const DbExpected<std::optional<Row>> found = table.get(key);
    if (!found)
        return found.error();
    if (!*found)
        return DbError{DbError::Kind::NotFound, table.name(), {}, {}};
    return **found;
}

} // namespace tolvane::refeditor
