#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>

namespace tolvane::utilities {

// Every stock item's description with its key, in description order; fails with the message
// to show when there is no stock item.
Result<PickerEntries> stockItems();

// The chosen items in description order, as the delivery grid shows them.
Result<QList<Row>> stockRows(const QList<qint32> &keys);

// The amount of a delivery as typed: a whole number above zero.
Result<qint32> deliveryAmount(const QString &amountText);

// Adds a delivery to the item's Total in one statement, so that a sale made at the desk
// meanwhile is not lost. A Total that would not fit its field is refused rather than wrapped.
Result<> addDelivery(qint32 stockKey, qint32 amount);

} // namespace tolvane::utilities
