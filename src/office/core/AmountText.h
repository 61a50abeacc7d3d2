#pragma once

#include "storage/core/Money.h"

#include <QString>

namespace tolvane::office {

// The text an amount box shows for a stored amount, without trailing zeros: "0", "-45",
// "12.345".
QString amountText(Money amount);

} // namespace tolvane::office
