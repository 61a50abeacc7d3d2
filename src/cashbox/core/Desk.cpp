#include "cashbox/core/Desk.h"

#include "platform/core/Table.h"

namespace tolvane::cashbox {

DbExpected<qint32> deskGroup()
{
    const DbExpected<QList<Row>> groups = Table(u"groupnames").rows();
    if (!groups)
        return groups.error();
    return groups->size() == 1 ? groups->first().key() : 0;
}

} // namespace tolvane::cashbox
