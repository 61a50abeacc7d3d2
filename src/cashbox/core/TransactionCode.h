#pragma once

#include "storage/core/Result.h"

#include <QString>
#include <functional>

namespace tolvane::cashbox {

// A fresh transaction code for an account row or a till line: 12 digits, each 0 to 8, that no
// accounts.DB row and no till.DB line carries yet, whatever their day, so that a till line
// always finds its own account row.
Result<QString> NewRandomCode();

// The same with the candidates drawn by `draw` in place of the program's generator, so that a
// check can hand it codes that are already in use.
Result<QString> NewRandomCode(const std::function<QString()> &draw);

} // namespace tolvane::cashbox
