/*
 * Keeps the stock rows and the numbering of their display order in step while items are stored,
 * deleted, moved and listed, and works out the checks and the VAT price for an entry. The caller
 * has to check an entry with countInvalidStock first, because storeStockItem does not check it
 * again. Deleting and moving both go through numberAll, which renumbers the whole table inside the
 * transaction its caller opened. Each writing function commits as its last step, so a return on an
 * earlier failure keeps nothing.
 */
#include "office/core/StockItems.h"

#include "platform/core/Trim.h"
#include "refeditor/core/OrderedRows.h"
#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"
#include "storage/core/MoneyLimits.h"

#include <algorithm>
#include <cmath>

namespace tolvane::office {

namespace stock = fields::stock;

namespace {

// Numbers the items 1..n in the order of the keys, each key first, then every item the keys
// leave out in display order; inside the caller's transaction.
Result<> numberAll(const QList<qint32> &keys)
{
    const Table items(tables::stock);
    const Result<QList<Row>> rows = items.rows(stockInOrder());
    if (!rows)
        return rows.failure();
    QList<qint32> order;
    for (const qint32 key : keys) {
        // A key may belong to an item deleted since the list was read, or appear twice; both are
        // skipped, or a number would be spent on no item. With items 4, 7 and 9 stored and keys 9,
        // 5, 9 the order becomes 9, 4, 7.
        const bool stored = std::any_of(rows->cbegin(), rows->cend(),
                                        [key](const Row &row) { return row.key() == key; });
        if (stored && !order.contains(key))
            order.append(key);
    }
    for (const Row &row : *rows) {
        if (!order.contains(row.key()))
            order.append(row.key());
    }
    return refeditor::renumberInOrder(items, stock::Stocknumb, order);
}

} // namespace

Select stockInOrder()
{
    // Unique breaks ties, so items that share a number still come in one definite order.
    return Select().orderBy({stock::Stocknumb, stock::Unique});
}

int countInvalidStock(const StockEntry &item)
{
    const QList<bool> invalid = {
        trimText(item.description).isEmpty(),
        item.total < 0,
        item.minOrder < 0,
        item.vatRate < 0,
        !item.grosscost || item.grosscost->isNegative(),
        !item.netcost || item.netcost->isNegative(),
        !item.incVat || item.incVat->isNegative(),
        item.orderTotal < 0,
        item.supplierKey <= 0,
        item.category.isEmpty(),
    };
    return int(invalid.count(true));
}

std::optional<Money> incVatTotal(Money grosscost, double vatRate)
{
    if (grosscost.units() <= 0)
        return Money();
    if (vatRate <= 0)
        return grosscost;
    // Rounded to a whole unit, halves upwards: 250 units at 17 percent give 42.5, so 43, and a
    // price of 293.
    const double vat = std::round(double(grosscost.units()) * vatRate / 100.0);
    // The negated comparison refuses NaN too, and it stands before the cast because a double
    // outside the range of qint64 cannot be converted. The sum is checked again below, since cost
    // and VAT may each fit while together they do not.
    if (!(vat <= double(LargestMoneyUnits)))
        return std::nullopt;
    return checkedPlus(grosscost, Money::fromUnits(qint64(vat)));
}

Result<qint32> storeStockItem(qint32 key, const StockEntry &item)
{
    const QString failed =
        key == 0 ? QStringLiteral("Unable to INSERT record into Stock Table [TL:L4341]")
                 : QStringLiteral("Unable to UPDATE record in the Stock Table [TL:L4289]");
    // The count and the new item's number are read and written together.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(failed);
    const Table items(tables::stock);
    Result<Row> row = refeditor::rowToStore(items, key, failed);
    if (!row)
        return row.failure();
    if (key == 0) {
        const Result<int> count = items.count();
        if (!count)
            return count.failure().withMessage(failed);
        // Relies on the items already being numbered 1..n: with three stored, the new one gets 4.
        // An item stored over keeps its Stocknumb, which no line below sets.
        row->set(stock::Stocknumb, qint32(*count + 1));
    }
    row->set(stock::StockDescription, item.description);
    row->set(stock::Total, item.total);
    row->set(stock::MinOrder, item.minOrder);
    row->set(stock::OrderTotal, item.orderTotal);
    // A missing amount would be written as 0 here, so countInvalidStock has to have refused it
    // first.
    row->set(stock::Grosscost, item.grosscost.value_or(Money()));
    row->set(stock::VATrate, item.vatRate);
    row->set(stock::IncVAT, item.incVat.value_or(Money()));
    row->set(stock::Netcost, item.netcost.value_or(Money()));
    row->set(stock::SupplierProductCode, item.supplierCode);
    row->set(stock::SupplierNumber, item.supplierKey);
    row->set(stock::SupplierName, item.supplierName);
    row->set(stock::StockCodeType, item.category.toUpper());
    const Result<qint32> stored = refeditor::storeRow(items, *row, failed);
    if (!stored)
        return stored;
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failed);
    return stored;
}

Result<> deleteStockItem(qint32 key)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(
            QStringLiteral("Unable to delete Stock Record. [TL:L4095]"));
    if (const Result<> removed = Table(tables::stock).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to delete Stock Record. [TL:L4095]"));
    const QString renumberingFailed =
        QStringLiteral("Unable to perform the renumbering of the Stock Records. [TL:L4088]");
    // With no keys given, the present order is kept and only the gap closes: after number 2 of
    // four is deleted, the items numbered 1, 3, 4 become 1, 2, 3.
    if (const Result<> numbered = numberAll({}); !numbered)
        return numbered.failure().withMessage(renumberingFailed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(renumberingFailed);
    return {};
}

Result<PickerEntries> stockMoveEntries()
{
    const Result<PickerEntries> entries =
        refeditor::orderedEntries(Table(tables::stock), stockInOrder(), stock::StockDescription);
    if (!entries)
        return entries.failure().withMessage(
            QStringLiteral("Unable to load stock records into list box. [TL:L4153]"));
    return entries;
}

Result<> reorderStock(const QList<qint32> &keys)
{
    const QString failed =
        QStringLiteral("Unable to update the Stock Table after move. [TL:L4189]");
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(failed);
    if (const Result<> numbered = numberAll(keys); !numbered)
        return numbered.failure().withMessage(failed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failed);
    return {};
}

} // namespace tolvane::office
