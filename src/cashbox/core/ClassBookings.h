#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

namespace tolvane::cashbox {

// Records who of the session came and what each paid: a member booked ahead into the session
// has his class booking marked attended with his money; everyone else who came, each guest
// included (PersonID 0), gets a new attended row. Part of the close: the first failed write
// is returned as the desk's message and the close leaves everything as it was.
Result<> submitClassBookings(const QList<Row> &bookings, qint32 sessionId);

} // namespace tolvane::cashbox
