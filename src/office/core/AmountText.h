#pragma once

#include "storage/core/Money.h"

#include <QString>

namespace tolvane::office {

// The text an amount box shows for a stored amount: money with two decimals, as every amount
// of the suite is shown ("0.00", "-45.00"), and the third and fourth decimal only where the
// amount has them ("12.345"), so that storing the box again never rounds the amount.
QString amountText(Money amount);

} // namespace tolvane::office
