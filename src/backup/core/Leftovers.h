#pragma once

#include <QString>

namespace tolvane::backup {

// Where a backup makes its database snapshots and its archive before the archive takes the
// old one's place: beside the archive, under a name of the tool's own, so that a run cut off
// by a kill or a crash leaves them where the next run finds and removes them. A set spread
// over removable disks is made beside the data folder, since one disk cannot hold it.
QString backupWorkFolder(const QString &archivePath);
QString spanWorkFolder(const QString &dataFolder);

// Removes what a killed backup left: both work folders and a half-written volume.
void removeBackupLeftovers(const QString &archivePath, const QString &dataFolder);

} // namespace tolvane::backup
