/*
 * Identifies a file by its device and inode; stat follows a symbolic link to the file it names.
 */
#include "storage/core/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace tolvane {

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace tolvane
