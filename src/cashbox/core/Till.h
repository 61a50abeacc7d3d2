#pragma once

#include "platform/core/DbResult.h"
#include "shared/core/Money.h"

#include <QString>

namespace tolvane::cashbox {

// Appends one line to the current till. A sale writes its accounts.DB row first and passes that
// row's RandomCode; a session fee's line has no account row of its own. The caller refreshes
// the till total it shows.
DbExpected<qint32> AddTillItem(const QString &description, qint32 count, Money cost,
                               const QString &randomCode);

// The sum of the costs of the current till's lines.
DbExpected<Money> tillTotal();

} // namespace tolvane::cashbox
