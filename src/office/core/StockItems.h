#pragma once

#include "storage/core/Money.h"
#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::office {

// The centre's stock items, kept in a display order 1..n (Stocknumb) on which the report
// program and the utilities rely as a list key: every delete and every move leaves the items
// numbered 1..n without gaps.

// An item as the stock editor's boxes hold it; an empty count box counts as 0, an amount box
// that holds no amount is nullopt (an invalid entry, never stored as another number).
struct StockEntry
{
    QString description;                      // StockDescription
    qint32 total = 0;                         // Total: the count in stock
    qint32 minOrder = 0;                      // MinOrder
    qint32 orderTotal = 0;                    // OrderTotal
    std::optional<Money> grosscost = Money(); // Grosscost
    double vatRate = 0;                       // VATrate, percent
    std::optional<Money> incVat = Money();    // IncVAT
    std::optional<Money> netcost = Money();   // Netcost: the selling price
    QString supplierCode;                     // SupplierProductCode
    qint32 supplierKey = 0;                   // SupplierNumber; 0 while no supplier is chosen
    QString supplierName;                     // SupplierName: the chosen supplier's name
    QString category;                         // StockCodeType; empty while no category is chosen
};

// The items in display order.
Select stockInOrder();

// The entries that cannot be stored: an empty description, each negative count, each missing or
// negative amount, no supplier and no category.
int countInvalidStock(const StockEntry &item);

// The price with VAT: the gross cost plus its VAT when both are above 0, the gross cost alone
// when the rate is 0 or less, 0 when the gross cost is 0 or less; nullopt when it is past the
// largest amount.
std::optional<Money> incVatTotal(Money grosscost, double vatRate);

// Stores a new item at the end of the display order (key 0), or over the item with this key.
// The category is stored in capitals.
Result<qint32> storeStockItem(qint32 key, const StockEntry &item);

// Deletes an item and numbers the items left 1..n in their order. One transaction, so that a
// failed renumbering cannot leave a gap or two items of one number behind.
Result<> deleteStockItem(qint32 key);

// The move list: each item's description and key in display order.
Result<PickerEntries> stockMoveEntries();

// Numbers the items 1..n in the order of these keys. Items are known by key, so two items of
// the same description keep their own places; an item the list does not hold (added by
// another program meanwhile) follows in its old order.
Result<> reorderStock(const QList<qint32> &keys);

} // namespace tolvane::office
