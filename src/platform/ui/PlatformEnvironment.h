#pragma once

#include <QStringList>

namespace tolvane {

// What a program's main() calls once, after creating the application: installs the message
// service (message boxes, or the message log that TOLVANE_MESSAGE_LOG asks for) and fixes
// the clock when TOLVANE_NOW is set. Returns the problems found in those variables; a
// program reports them on standard error and ends, since a check run with a broken setting
// would check something else than it says.
QStringList installPlatformFromEnvironment();

} // namespace tolvane
