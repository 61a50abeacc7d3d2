#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane {

// The start-up step every main window begins with: without an installed printer the program
// says so and ends before its main window exists.
StartStep printerCheck();

} // namespace tolvane
