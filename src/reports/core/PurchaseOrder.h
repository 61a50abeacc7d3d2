#pragma once

#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvane::reports {

// One item to order from the supplier.
struct PurchaseLine
{
    QString description;
    QString productCode; // the supplier's
    qint32 quantity = 0; // OrderTotal
};

// The purchase order to one supplier: the centre's address (its delivery address when that
// differs), the supplier's, and the items whose count has fallen below their re-order level.
struct PurchaseOrder
{
    QStringList fromAddress; // six lines: name, three address lines, county, post code
    QString centrePhone;
    QString centreFax;
    QStringList toAddress; // six lines: name, four address lines, post code
    QString supplierPhone;
    QString supplierFax;
    QString supplierRef;
    QList<PurchaseLine> lines;
};

// The order to the supplier (key 0: none chosen). It needs the centre's row with key 1; without
// it, or without an item to order, there is nothing to order.
Result<PurchaseOrder> purchaseOrder(qint32 supplier);

} // namespace tolvane::reports
