#pragma once

#include "frame/ui/ProgramStart.h"

#include <QString>

namespace tolvane {

// The start-up step every main window begins with: without an installed printer the program
// says so, ending the message with the program's tag, and ends before its main window exists.
StartStep printerCheck(const QString &tag = QStringLiteral("[KVD:L0750]"));

} // namespace tolvane
