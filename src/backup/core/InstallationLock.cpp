#include "backup/core/InstallationLock.h"

#include "backup/core/WithDetail.h"

#include <QDir>

namespace tolvane::backup {

InstallationLock::InstallationLock(const QString &toolFolder)
    : m_lock(QDir(toolFolder).filePath(QStringLiteral("packrest.lock")))
{
    // Only a lock whose tool is no longer running is stale, however long a job takes.
    m_lock.setStaleLockTime(0);
}

Result<> InstallationLock::acquire(const BackupTexts &texts)
{
    if (m_lock.tryLock(0))
        return {};
    if (m_lock.error() == QLockFile::LockFailedError)
        return Failure::message(texts.AlreadyAtWork);
    return Failure::message(withDetail(texts.WorkFolderError, m_lock.fileName()));
}

} // namespace tolvane::backup
