#pragma once

#include <QString>

namespace tolvane {

// The next free name "NNN-<stem>" in a folder (without a suffix): NNN is one more than the
// highest number that starts a file name there, three digits at least, so that files written
// one after another sort in the order they were written. The folder is created when missing;
// an empty text when it cannot be.
QString nextNumberedPath(const QString &folder, const QString &stem);

} // namespace tolvane
