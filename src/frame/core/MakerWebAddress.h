#pragma once

#include <QString>

namespace tolvane {

// The maker's web address, a setting of the installation (TOLVANE_WEBSITE), never built into a
// program: what a Help menu's web-site item opens and an About box shows. Empty when unset.
QString makerWebAddress();

} // namespace tolvane
