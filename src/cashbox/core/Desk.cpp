/*
 * Finds the desk's group number, on request after checking that the speed table opens.
 */
#include "cashbox/core/Desk.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<qint32> deskGroup()
{
    const Result<QList<Row>> groups = Table(tables::groupnames).rows();
    if (!groups)
        return groups.failure();
    // Two groups give 0 just as none do, since neither case singles one out.
    return groups->size() == 1 ? groups->first().key() : 0;
}

Result<qint32> openDeskGroup()
{
    if (const Result<> opened = Table(tables::cbextras).check(); !opened)
        return opened.failure();
    return deskGroup();
}

} // namespace tolvane::cashbox
