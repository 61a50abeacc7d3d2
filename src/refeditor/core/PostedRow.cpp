/*
 * Posts the current row and picks the failure message by whether the row was new.
 */
#include "refeditor/core/PostedRow.h"

namespace tolvane::refeditor {

Result<qint32> postCurrentRow(CurrentRow &row, const QString &insertFailed,
                              const QString &updateFailed)
{
    // Read before post(), so that the message fits the state in which the write began.
    const bool inserting = row.isInserting();
    if (const Result<> posted = row.post(); !posted)
        return posted.failure().withMessage(inserting ? insertFailed : updateFailed);
    return row.row().key();
}

} // namespace tolvane::refeditor
