#pragma once

#include <QString>

namespace tolvane {

// Opens a web address in the desktop's browser. Only http and https addresses are opened;
// false when the address is refused or the desktop could not open it.
bool openWebAddress(const QString &address);

} // namespace tolvane
