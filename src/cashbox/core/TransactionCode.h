#pragma once

#include "platform/core/DbResult.h"

#include <QString>

namespace tolvane::cashbox {

// A fresh transaction code for an account row or a till line: 12 digits, each 0 to 8, that no
// accounts.DB row and no till.DB line carries yet, whatever their day, so that a till line
// always finds its own account row.
DbExpected<QString> NewRandomCode();

} // namespace tolvane::cashbox
