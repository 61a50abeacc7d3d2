#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane::scheduler {

// The scheduler's start after the table check: the data module, then (with a printer
// installed) the main window, which loads the sessions, and its About box, then the main
// window's first showing, which ends the program when a table cannot be opened.
QList<StartStep> schedulerStartSteps();

} // namespace tolvane::scheduler
