/*
 * Pages through the members 200 at a time, sets PhotoTag to false in each row and posts it, until
 * a short window or the first failure ends the run.
 */
#include "desktop/core/CardTags.h"

#include "storage/core/Table.h"

namespace tolvane::desktop {

Result<> resetCardTags()
{
    // Read a window at a time: a member row carries its picture.
    constexpr int windowSize = 200;
    const Table members(tables::personaldetails);
    const Select order(indexes::personaldetails::surnamefirstname);
    for (int offset = 0;; offset += windowSize) {
        const Result<QList<Row>> rows = members.window(order, offset, windowSize);
        if (!rows)
            return rows.failure();
        for (Row row : *rows) {
            row.set(fields::personaldetails::PhotoTag, false);
            if (const Result<qint32> posted = members.post(row); !posted)
                return posted.failure();
        }
        // With 400 members the third window is empty and ends the loop.
        if (rows->size() < windowSize)
            return {};
    }
}

} // namespace tolvane::desktop
