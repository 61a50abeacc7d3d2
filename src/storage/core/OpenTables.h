#pragma once

#include "storage/core/Field.h"

#include <QStringList>
#include <initializer_list>

namespace tolvane {

// The names of the tables in the given order: a program's list of the tables its main window
// opens, written with the table constants so that a mistyped table does not compile.
QStringList tableNames(std::initializer_list<TableId> tables);

// Opens the tables a main window needs, one by one in the given order, as the programs do when
// their main window is first shown. Returns 0 when every table opened, otherwise the 1-based
// position of the first that did not (the later ones are not tried).
int firstTableThatFailsToOpen(const QStringList &tableNames);

} // namespace tolvane
