#include "office/core/StockCounts.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace st = fields::stock;

namespace {

Result<> addToKeptCount(qint32 item, qint32 amount)
{
    return Table(tables::stock)
        .add(st::Total, amount,
             Select()
                 .where(st::Unique, item)
                 .where(st::Total, Select::Compare::LessOrEqual, HighestKeptTotal))
        .result();
}

} // namespace

Select itemsInStock()
{
    return Select(indexes::stock::stocknumindex).where(st::Total, Select::Compare::Greater, 0);
}

Result<bool> anyItemInStock()
{
    const Result<std::optional<Row>> first = Table(tables::stock).first(itemsInStock());
    if (!first)
        return first.failure();
    return first->has_value();
}

Result<> takeFromStock(qint32 item, qint32 count)
{
    return addToKeptCount(item, -count);
}

Result<> giveBackToStock(qint32 item, qint32 count)
{
    return addToKeptCount(item, count);
}

} // namespace tolvane::office
