#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>

namespace tolvane::cashbox {

// The stock items that are out of stock (Total 0), by Stocknumb: the items a customer can
// order.
Result<QList<Row>> outOfStockItems();

// One customer's order of an out-of-stock or non-stock item, as stockorders.DB keeps it.
struct StockOrder
{
    qint32 customerId = 0; // 0 for a customer who is not a member
    QString customerName;
    QString customerPhone;
    qint32 stockId = 0; // the out-of-stock item's Stocknumb; 0 for a non-stock item
    qint32 count = 0;
    Money unitPrice;
    QString description;
    Money deposit;

    // The account row's text: the count, the description and the customer, built to fit the
    // row's text field (the description shortened with "…" first).
    QString orderText() const;
};

// Saves the order with the deposit taken: its stockorders.DB row, an OrderDepositEntry of the
// desk's day and a till line "Out of Stock Item Order", both of the deposit. One transaction,
// so that an order never stands without the money taken for it, nor money without its order.
// A negative deposit is refused by the order table.
Result<> saveStockOrder(const Desk &desk, const StockOrder &order);

} // namespace tolvane::cashbox
