#pragma once

#include <QStringList>

namespace tolvane::cashbox {

// The tables the cashbox opens when its main window is first shown, in that order; a failure
// names the table's 1-based position in this list.
const QStringList &cashboxTables();

} // namespace tolvane::cashbox
