/*
 * Lists the items that can be ordered, words the account text of a customer's order, and saves an
 * order together with its deposit. Saving goes through three writes inside one transaction: the
 * order row, the account row, then the till line. The code returned by the account row is passed
 * on to the till line, so that order matters.
 */
#include "cashbox/core/StockOrder.h"

#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/Till.h"
#include "storage/core/FieldText.h"
#include "storage/core/Table.h"

#include <algorithm>

namespace tolvane::cashbox {

Result<QList<Row>> outOfStockItems()
{
    return Table(tables::stock)
        .rows(Select().where(fields::stock::Total, 0).orderBy({fields::stock::Stocknumb}));
}

QString StockOrder::orderText() const
{
    // Built to fit the account row's text: the item gives way first, shortened with "…", so that
    // the count and the customer stay whole; a customer name too long by itself leaves the item
    // one character and is shortened in its turn.
    const qsizetype size = fieldSize(fields::accounts::Transaction);
    const QString counted = QString::number(count) + u' ';
    const QString customer = QStringLiteral(" for ") + customerName.trimmed();
    // In a field of 40, counting one per character, "2 " takes 2 and " for Ann Lee" takes 12,
    // which leaves 26 for the item.
    const qsizetype room = size - fieldLength(counted) - fieldLength(customer);
    // A long customer name can make room zero or negative, hence the floor of 1.
    const QString item = elideToField(description.trimmed(), std::max<qsizetype>(room, 1));
    return elideToField(counted + item + customer, size);
}

Result<> saveStockOrder(const Desk &desk, const StockOrder &order)
{
    namespace so = fields::stockorders;
    const QString orderFailed =
        QStringLiteral("An error occurred while saving non-stock order. [CB:L9377]");
    const QString accountFailed = QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L9675]");
    // Every return before commit() leaves the transaction uncommitted, so a failure at any step
    // must return and never carry on.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(orderFailed);
    const Result<qint32> saved =
        Table(tables::stockorders)
            .insert({{so::CustomerID, order.customerId},
                     {so::CustomerName, order.customerName},
                     {so::CustomerPhone, order.customerPhone},
                     {so::StockTotal, order.count},
                     {so::DepositTaken, QVariant::fromValue(order.deposit)},
                     {so::StockDescription, order.description},
                     {so::StockCost, QVariant::fromValue(order.unitPrice)},
                     {so::StockID, order.stockId}});
    if (!saved)
        return saved.failure().withMessage(orderFailed);
    const Result<QString> code =
        addDeskAccountRow(desk, order.orderText(), TransType::Credit, order.deposit);
    if (!code)
        return code.failure().withMessage(accountFailed);
    // The deposit is booked as one till item whatever order.count is, because the amount is for
    // the whole order.
    if (const Result<qint32> till =
            AddTillItem(QStringLiteral("Out of Stock Item Order"), 1, order.deposit, *code);
        !till)
        return till.failure().withMessage(accountFailed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(orderFailed);
    return {};
}

} // namespace tolvane::cashbox
