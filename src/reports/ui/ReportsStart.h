#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane::reports {

// The report program's start after the table check: no printer ends the program at once,
// then the main window and its About box while the splash bar moves through the report forms'
// positions (the forms are made when a report runs), then the main window's first showing,
// which ends the program when a table cannot be opened.
QList<StartStep> reportsStartSteps();

} // namespace tolvane::reports
