#pragma once

#include "frame/ui/ProgramStart.h"

namespace tolvane::office {

// The member office's start after the table check, in the order the program has always kept,
// with the splash bar's positions between the steps: no printer ends the program before its
// main window exists.
QList<StartStep> officeStartSteps();

} // namespace tolvane::office
