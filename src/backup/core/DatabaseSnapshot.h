#pragma once

#include "backup/core/BackupSettings.h"
#include "storage/core/Result.h"

#include <QByteArray>
#include <functional>

namespace tolvane::backup {

// True when the file (its path's bytes) begins with the SQLite header.
bool isSqliteDatabase(const QByteArray &path);

enum class SnapshotEnd
{
    Copied,
    Cancelled,
};

// Copies a database as one consistent state even while a program writes to it, with the
// commits still in its -wal file included; copying the file itself could take half of a
// write. The database is only read, so one on a read-only medium can be copied too: where it
// cannot be opened there (a -wal file without its -shm), the database and its journals are
// first copied beside the snapshot and read there. The copy goes in steps, `progress` (pages
// copied, pages in all) told after each; false from it stops the copy. A failure says which
// file could not be read and why, or that the disk of the snapshot is full.
Result<SnapshotEnd> snapshotDatabase(const QByteArray &source, const QByteArray &target,
                                     const BackupTexts &texts,
                                     const std::function<bool(int done, int total)> &progress);

} // namespace tolvane::backup
