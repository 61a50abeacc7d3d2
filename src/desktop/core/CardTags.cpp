#include "desktop/core/CardTags.h"

#include "desktop/core/RowWindow.h"
#include "storage/core/Table.h"

namespace tolvane::desktop {

DbResult resetCardTags()
{
    // Read a window at a time: a member row carries its picture.
    constexpr int windowSize = 200;
    const Table members(u"personaldetails");
    const Select order(u"surnamefirstname");
    for (int offset = 0;; offset += windowSize) {
        const DbExpected<QList<Row>> rows = readRowWindow(members, order, offset, windowSize);
        if (!rows)
            return rows.error();
        for (Row row : *rows) {
            row.set(u"PhotoTag", false);
            if (const DbExpected<qint32> posted = members.post(row); !posted)
                return posted.error();
        }
        if (rows->size() < windowSize)
            return {};
    }
}

} // namespace tolvane::desktop
