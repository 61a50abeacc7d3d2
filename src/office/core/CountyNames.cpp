#include "office/core/CountyNames.h"

#include "refeditor/core/RowToStore.h"

namespace tolvane::office {

using refeditor::rowToStore;

Select countiesInOrder()
{
    return Select(u"countyindex");
}

DbExpected<qint32> storeCounty(qint32 key, const QString &name)
{
    const Table counties(u"countynames");
    DbExpected<Row> row = rowToStore(counties, key);
    if (!row)
        return row.error();
    row->set(u"County", name);
    return counties.post(*row);
}

DbResult deleteCounty(qint32 key)
{
    return Table(u"countynames").remove(key);
}

} // namespace tolvane::office
