#pragma once

#include <QString>

namespace tolvane::backup {

// A restore extracts into a folder beside the data folder ("<data>.restore-part"), renames
// it "<data>.restore-ready" once every file is out, and only then sets the old data folder
// aside and moves the ready one in. A restore cut off between those two renames is finished
// at the next start by finishInterruptedRestore, so that no program ever finds the data
// folder missing and creates empty tables.
QString partFolder(const QString &dataFolder);
QString readyFolder(const QString &dataFolder);

// Moves a complete extracted folder in when the data folder is missing (the old one was set
// aside), drops it when the data folder is still there (the restore never took effect), and
// removes a half-extracted folder.
void finishInterruptedRestore(const QString &dataFolder);

} // namespace tolvane::backup
