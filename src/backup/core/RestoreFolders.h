#pragma once

#include "storage/core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace tolvane::backup {

// A restore extracts into a folder beside the data folder ("<data>.restore-part"), renames
// it "<data>.restore-ready" once every file is out, and only then sets the old data folder
// aside and moves the ready one in. A restore cut off between those two renames is finished
// at the next start by finishInterruptedRestore, so that no program ever finds the data
// folder missing and creates empty tables.
QString partFolder(const QString &dataFolder);
QString readyFolder(const QString &dataFolder);
// A set spread over several volumes is joined into one archive here first.
QString joinedArchive(const QString &dataFolder);

// With RenameBeforeRestore off the files of the ready folder replace those of the data
// folder in two moves, so that the folder ends wholly old or wholly restored even when the
// tool is killed in between: first every file about to be replaced (and the -wal, -shm and
// -journal files of a restored database, which the database engine would otherwise lay over
// it) moves into "<data>.restore-old"; that folder is then renamed "<data>.restore-replaced",
// the point from which the restore counts as done; then the ready files move in. A failed
// move is rolled back. When a file cannot be moved back either, nothing more is moved and no
// folder holding a file is removed: the failure names the file and where it is, and the next
// start finishes the roll-back. `afterStep` is called after each move (a test stops the tool
// there).
Result<> replaceFiles(const QString &dataFolder, const std::function<void()> &afterStep = {});
QString oldFilesFolder(const QString &dataFolder);
QString replacedFilesFolder(const QString &dataFolder);

// Moves a complete extracted folder in when the data folder is missing (the old one was set
// aside), drops it when the data folder is still there (the restore never took effect), and
// removes a half-extracted folder and a joined archive. A file replacement cut off before its
// turning point is rolled back, one cut off after it is finished; a file that cannot be moved
// stays where it is with its folder, and the failure names it.
Result<> finishInterruptedRestore(const QString &dataFolder);

} // namespace tolvane::backup
