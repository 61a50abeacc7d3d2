#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QString>

namespace tolvane::office {

// Deliveries booked in on the stock page ("ADD NEW STOCK").

// The item a scanned or typed entry names: an entry longer than eight characters drops its
// first character (the bar code's kind), the rest is the item's key.
Result<Row> findStockToReceive(const QString &entry);

// Adds the number received to the item's count, in one statement, whatever the count was: an
// item whose count is not kept (999 or more) still counts its deliveries.
Result<> receiveStock(qint32 key, qint32 received);

} // namespace tolvane::office
