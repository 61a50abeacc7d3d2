#pragma once

#include "frame/ui/ProgramStart.h"

#include <QList>

namespace tolvane::utilities {

// The utilities' windows, created one by one while the splash bar moves, after the printer
// check; the first showing of the main window ends the start.
QList<StartStep> utilitiesStartSteps();

} // namespace tolvane::utilities
