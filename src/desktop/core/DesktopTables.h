#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::desktop {

// The eighteen tables the table desktop shows, in the order they are opened when the main
// window is first shown.
QStringList desktopTables();

// Opens them in that order; false, with the user told, when one of them cannot be opened.
[[nodiscard]] bool openDesktopTables(QString *failure);

} // namespace tolvane::desktop
