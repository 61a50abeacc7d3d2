/*
 * Books stock deliveries: it lists the stock items, fetches the chosen ones, turns the typed
 * amount into a number and adds it to an item's Total. deliveryAmount() is meant to run before
 * addDelivery(), whose overflow test counts on a positive amount.
 */
#include "utilities/core/StockDeliveries.h"

#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

#include <limits>

namespace tolvane::utilities {

namespace st = fields::stock;

namespace {

Failure updateFailed()
{
    return Failure::message(
        QStringLiteral("There was an error while updating the Stock record. [L1340]"));
}

} // namespace

Result<PickerEntries> stockItems()
{
    const Result<PickerEntries> items = pickerEntries(
        tables::stock, Select(indexes::stock::stockdescindex), st::StockDescription);
    // An empty list is turned into a failure, while a failed read passes through with its own
    // message.
    if (items && items->isEmpty())
        return Failure::message(
            QStringLiteral("Cannot continue because there are no stock records. [L1216]"));
    return items;
}

// The rows come in description order whatever the order of the keys, and a key without a row is
// skipped.
Result<QList<Row>> stockRows(const QList<qint32> &keys)
{
    const Result<QList<Row>> all = Table(tables::stock).rows(Select(indexes::stock::stockdescindex));
    if (!all)
        return all.failure();
    QList<Row> chosen;
    for (const Row &row : *all) {
        if (keys.contains(row.key()))
            chosen.append(row);
    }
    return chosen;
}

Result<qint32> deliveryAmount(const QString &amountText)
{
    bool number = false;
    // " 12 " gives 12. An empty text, "1.5" or a number too large for an int fails here, while "0"
    // and "-3" get the second message.
    const qint32 amount = amountText.trimmed().toInt(&number);
    if (!number)
        return Failure::message(QStringLiteral("Stock to add must be a valid number. [L1335]"));
    if (amount <= 0)
        return Failure::message(
            QStringLiteral("Stock to add must be a number greater than zero. [L1352]"));
    return amount;
}

Result<> addDelivery(qint32 stockKey, qint32 amount)
{
    const Table stock(tables::stock);
    const Result<std::optional<Row>> item = stock.get(stockKey);
    if (!item)
        return item.failure().withMessage(updateFailed().text());
    // Subtracting from the maximum avoids overflowing in the test itself. With an amount of 47, a
    // Total of 2147483600 still passes and 2147483601 is refused.
    if (!*item || (*item)->integer(st::Total) > std::numeric_limits<qint32>::max() - amount)
        return updateFailed();
    const Result<int> added = stock.add(st::Total, amount, Select().where(st::Unique, stockKey));
    if (!added)
        return added.failure().withMessage(updateFailed().text());
    return {};
}

} // namespace tolvane::utilities
