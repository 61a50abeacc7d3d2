#pragma once

#include "support/TempInstallation.h"

namespace tolvane::test {

// Copies the label files, as the build places them beside the programs, into the folder.
void installLabelFiles(const TempInstallation &installation);

} // namespace tolvane::test
