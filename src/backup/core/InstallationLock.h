#pragma once

#include "backup/core/BackupSettings.h"
#include "storage/core/Result.h"

#include <QLockFile>

namespace tolvane::backup {

// One start of the tool at a time per installation folder: a start clears what a killed job
// left beside the data folder and the archive, which would be the files of a job still
// running. The lock is a file in the tool's folder, held until the tool ends; one left by a
// tool that was killed is taken over.
class InstallationLock
{
public:
    explicit InstallationLock(const QString &toolFolder);

    // Fails with AlreadyAtWork while another start holds the lock, or names the lock file
    // when it cannot be made.
    Result<> acquire(const BackupTexts &texts);

private:
    QLockFile m_lock;
};

} // namespace tolvane::backup
