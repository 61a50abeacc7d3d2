#pragma once

#include "receipts/core/CentreLines.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QDate>

namespace tolvane::office {

// The tills the cashbox archived at each "Pay Now", by date and time.
Select archivedTillOrder();

// What the receipt of an archived till prints: the centre, the till's row with its lines as the
// cashbox stored them, and the day it is printed.
struct ArchivedReceipt
{
    receipts::CentreLines centre;
    Row till;
    QDate printed;
};
// The receipt of the archived till with this TillUnique, whatever the browsing order. Refused
// while the archive holds no till.
Result<ArchivedReceipt> archivedReceipt(qint32 tillUnique, QDate printed);

} // namespace tolvane::office
