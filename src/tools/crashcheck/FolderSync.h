#pragma once

#include <QString>

namespace tolvane::crash {

// Makes `to` a copy of `from` again after a run changed it, writing only what differs: files
// of the same size are compared a page at a time and only changed pages are written back, so
// that putting a large centre back after a kill costs a read of it, not a copy. Files and
// folders that are not in `from` are removed.
bool syncFolder(const QString &from, const QString &to);

} // namespace tolvane::crash
