#pragma once

#include "shared/core/Money.h"

#include <QString>
#include <optional>

namespace tolvane {

// A money amount typed or stored as text: an optional sign, digits and an optional decimal
// point with more digits ("10", "7.5", "-3.25", ".50"), blanks around it ignored, rounded to
// four decimals. nullopt for any other text, an empty one included. The system locale is
// never asked.
std::optional<Money> parseMoney(const QString &text);

} // namespace tolvane
