#pragma once

#include <QStringList>

namespace tolvane {

// Opens the tables a main window needs, one by one in the given order, as the programs do when
// their main window is first shown. Returns 0 when every table opened, otherwise the 1-based
// position of the first that did not (the later ones are not tried).
int firstTableThatFailsToOpen(const QStringList &tableNames);

} // namespace tolvane
