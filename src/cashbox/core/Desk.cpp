#include "cashbox/core/Desk.h"

#include "storage/core/Table.h"

namespace tolvane::cashbox {

DbExpected<qint32> deskGroup()
{
    const DbExpected<QList<Row>> groups = Table(u"groupnames").rows();
    if (!groups)
        return groups.error();
    return groups->size() == 1 ? groups->first().key() : 0;
}

DbExpected<qint32> openDeskGroup()
{
    if (const DbResult opened = Table(u"cbextras").check(); !opened)
        return opened.error();
    return deskGroup();
}

} // namespace tolvane::cashbox
