#pragma once

#include "backup/core/JobEnd.h"

namespace tolvane::backup {

struct JobContext;

// Restores the data folder from the archive (or the split set ending in it) at the
// context's path. Everything is checked and extracted beside the data folder first: the
// archive is there, opens, holds only entries that stay inside the folder, fits on the data
// folder's disk, and the password opens every encrypted entry. Only then is the old folder
// set aside under a free numbered name and the new one moved in (or, with
// RenameBeforeRestore off, the files replaced as replaceFiles describes, after the overwrite
// question). On any failure the data folder is as it was. Restored files keep the archive's
// modification times and names, bytes as stored.
[[nodiscard]] JobResult runRestore(const JobContext &context);

} // namespace tolvane::backup
