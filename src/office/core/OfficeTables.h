#pragma once

#include <QStringList>

namespace tolvane::office {

// The tables the member office opens when its main window is first shown, in that order.
const QStringList &officeTables();

} // namespace tolvane::office
