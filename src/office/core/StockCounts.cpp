/*
 * Changes and reads the stock total of single items. Totals above HighestKeptTotal are not
 * counted: every change filters them out, so such items can be sold without their total moving.
 * Only selling also demands enough stock.
 */
#include "office/core/StockCounts.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace st = fields::stock;

namespace {

Result<> addToKeptCount(qint32 item, qint32 amount)
{
    // An item above the limit matches no row; the number of changed rows is dropped, so that still
    // counts as success.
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

Result<> sellFromStock(qint32 item, qint32 count, const QString &description)
{
    // The stock condition is part of the update itself, so no separate read can go stale before
    // the subtraction. With 3 left and 5 wanted, no row matches and the total stays 3.
    const Result<int> changed =
        Table(tables::stock)
            .add(st::Total, -count,
                 Select()
                     .where(st::Unique, item)
                     .where(st::Total, Select::Compare::LessOrEqual, HighestKeptTotal)
                     .where(st::Total, Select::Compare::GreaterOrEqual, count));
    if (!changed || *changed > 0)
        return changed.result();
    const Result<qint32> left = stockTotal(item);
    // No row changed: either the item is above the limit, and the sale succeeds, or too few are
    // left.
    if (!left || *left > HighestKeptTotal)
        return left.result();
    // A total below 0 is shown as 0.
    return Failure::warning(QStringLiteral("Only ") + QString::number(qMax(*left, 0)) +
                            QStringLiteral(" of ") + description +
                            QStringLiteral(" left in stock; nothing has been sold. [TL:L4345]"));
}

Result<qint32> stockTotal(qint32 item)
{
    const Result<std::optional<Row>> found = Table(tables::stock).get(item);
    if (!found)
        return found.failure();
    if (!found->has_value())
        return Failure::message(QStringLiteral("Unable to POST Stock Total [TL:L4345]"));
    return (*found)->integer(st::Total);
}

Result<> giveBackToStock(qint32 item, qint32 count)
{
    return addToKeptCount(item, count);
}

} // namespace tolvane::office
