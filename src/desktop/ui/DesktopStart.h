#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane::desktop {

// The table desktop's start after the table check, in order: no printer ends the program at
// once, then the main window and the About box while the splash bar moves, then the main
// window's first showing, which ends the program when a table cannot be opened.
QList<StartStep> desktopStartSteps();

} // namespace tolvane::desktop
