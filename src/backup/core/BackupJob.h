#pragma once

#include "backup/core/JobEnd.h"

namespace tolvane::backup {

struct JobContext;

// Writes the files of the data folder that the masks take into the archive at the context's
// path, encrypted with the traditional zip encryption when a password was given, over
// several disks when the medium is removable and one disk is not enough. The archive is
// written in a work folder (see Leftovers.h) and takes the old one's place only when
// complete, so a failed or cancelled backup leaves the previous archive as it was. A
// database is copied through SQLite's online backup first, and its -wal and -shm files are
// left out, so that a backup taken while a program writes is never torn. The gauge moves
// through the copies and the writing, and a cancel is acted on at the next progress event.
[[nodiscard]] JobResult runBackup(const JobContext &context);

} // namespace tolvane::backup
