#include "cashbox/core/Till.h"

#include "platform/core/Table.h"

namespace tolvane::cashbox {

DbExpected<qint32> AddTillItem(const QString &description, qint32 count, Money cost,
                               const QString &randomCode)
{
    return Table(u"till").insert({{u"TillItemDesc", description},
                                  {u"TillItemNumber", count},
                                  {u"TillItemCost", QVariant::fromValue(cost)},
                                  {u"TillRandomCode", randomCode}});
}

DbExpected<Money> tillTotal()
{
    const DbExpected<QList<Row>> lines = Table(u"till").rows();
    if (!lines)
        return lines.error();
    Money total;
    for (const Row &line : *lines)
        total += line.money(u"TillItemCost");
    return total;
}

} // namespace tolvane::cashbox
