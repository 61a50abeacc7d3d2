#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane {

// The start-up step every main window begins with: without an installed printer the program
// says so, with its own source tag, and ends before its main window exists.
StartStep printerCheck(const QString &tag = QStringLiteral("[KVD:L0750]"));

} // namespace tolvane
