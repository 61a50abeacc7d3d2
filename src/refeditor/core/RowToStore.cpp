/*
 * Fetches or creates the row an editor fills in, then posts it, putting the caller's message on
 * failures.
 */
#include "refeditor/core/RowToStore.h"

namespace tolvane::refeditor {

Result<Row> rowToStore(const Table &table, qint32 key, const QString &failed)
{
    if (key == 0)
        return table.newRow();
    const Result<std::optional<Row>> found = table.get(key);
    if (!found)
        return found.failure().withMessage(failed);
    // A missing row is a successful read without a value, so it is turned into a failure here.
    if (!*found)
        return Failure(DataError{DataError::Kind::NotFound, table.name(), {}, {}})
            .withMessage(failed);
    return **found;
}

Result<qint32> storeRow(const Table &table, Row &row, const QString &failed)
{
    const Result<qint32> posted = table.post(row);
    if (!posted)
        return posted.failure().withMessage(failed);
    return posted;
}

} // namespace tolvane::refeditor
