#pragma once

#include "shared/core/Money.h"

#include <QString>
#include <optional>

namespace tolvane::office {

// An amount typed into an editor: an optional "-", digits, and up to four decimals after a
// ".", blanks around it allowed ("45", "-45.00", ".5"). nullopt for anything else, an empty
// box included, so that text which is no amount is never stored as 0.
std::optional<Money> parseAmount(const QString &text);

// The text an amount box shows for a stored amount, without trailing zeros: "0", "-45",
// "12.345".
QString amountText(Money amount);

} // namespace tolvane::office
