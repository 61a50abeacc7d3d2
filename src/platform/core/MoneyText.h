#pragma once

#include "storage/core/Money.h"

#include <QString>
#include <optional>

namespace tolvane {

// A money amount typed into a box: blanks around it, an optional sign, digits with at most one
// decimal point and at most four decimals ("3.50", " -2", ".5"). nullopt for anything else
// (letters, a currency sign, thousands separators, an empty text). Never reads the locale.
std::optional<Money> parseMoney(const QString &text);

} // namespace tolvane
