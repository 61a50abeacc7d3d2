#pragma once

#include <QString>

namespace tolvane::backup {

// True when an archive entry's name stays inside the folder it is restored into: relative,
// no ".." part, no drive prefix, no backslash (which another system reads as a separator),
// no empty or control characters.
bool isSafeEntryName(const QString &name);

} // namespace tolvane::backup
