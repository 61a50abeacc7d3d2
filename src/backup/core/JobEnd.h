#pragma once

#include "storage/core/Result.h"

namespace tolvane::backup {

// How a backup or a restore ended when nothing failed; a failure is the Result's Failure,
// whose text says what failed (the archive cannot be written, the disk is full, the archive
// is damaged, the folder cannot be renamed).
enum class JobEnd
{
    Completed,
    Stopped,         // the user said no (no disk, no overwrite); nothing to show
    Cancelled,       // a cancel during the work; the tool shows Abort and closes
    PasswordRefused, // the archive needs a password not given or wrong; the tool closes
    DiskRefused,     // Cancel at a next-disk request; the tool closes without a message
};

using JobResult = Result<JobEnd>;

} // namespace tolvane::backup
