#pragma once

#include "storage/core/Result.h"

#include <QList>
#include <QString>

namespace tolvane::utilities {

// One member's new belt on the belt order.
struct BeltOrderLine
{
    qint32 beltStockItem = 0;
    qint32 inStock = 0; // the stock item's Total
    qint32 gradeNumber = 0;
    QString gradeDescription;
    QString memberName; // "First Last", each word's first letter in capitals
};

// The included proposals whose member and belt stock item exist, by stock item, then grade.
// Fails with the message to show when there is no proposal, or no line to print.
Result<QList<BeltOrderLine>> beltOrder();

// "JOHN" and "smith" read "John Smith".
QString capitalisedName(const QString &firstname, const QString &surname);

} // namespace tolvane::utilities
