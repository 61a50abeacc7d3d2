/*
 * Lists, stores and deletes the rows of the countynames table, one row per call, and returns each
 * failed write under the message of the operation that failed.
 */
#include "office/core/CountyNames.h"

#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"

namespace tolvane::office {

Select countiesInOrder()
{
    return Select(indexes::countynames::countyindex);
}

Result<qint32> storeCounty(qint32 key, const QString &name)
{
    const QString failed =
        key == 0 ? QStringLiteral("Unable to INSERT new record in the County Data Table [TL:L2879]")
                 : QStringLiteral("Unable to UPDATE record in the County Data Table [TL:L2930]");
    const Table counties(tables::countynames);
    Result<Row> row = refeditor::rowToStore(counties, key, failed);
    if (!row)
        return row.failure();
    // Only County is set, so an edited row goes back with its other fields as they were read.
    row->set(fields::countynames::County, name);
    return refeditor::storeRow(counties, *row, failed);
}

Result<> deleteCounty(qint32 key)
{
    if (const Result<> removed = Table(tables::countynames).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to DELETE County Data Record. [TL:L2815]"));
    return {};
}

} // namespace tolvane::office
