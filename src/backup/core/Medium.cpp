/*
 * Judges the archive's medium by its folder: the mount path first, then the kernel's flag for the
 * block device. LocalMedium keeps just the folder's path and caches no answer, so a disk put in or
 * taken out shows at the next call.
 */
#include "backup/core/Medium.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace tolvane::backup {

namespace {

bool underRemovableMountPlace(const QString &path)
{
    for (const char *place : {"/media/", "/run/media/", "/mnt/"}) {
        if (path.startsWith(QLatin1String(place)))
            return true;
    }
    return false;
}

// /sys/class/block/<device>/removable, or the one of the whole disk a partition belongs to.
bool deviceMarkedRemovable(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return false;
    const QString device = QFileInfo(QString::fromLocal8Bit(storage.device())).fileName();
    if (device.isEmpty())
        return false;
    // The link resolves to the device's own folder: for sdb1 it ends in sdb/sdb1, which has no
    // removable file, so the loop goes on to its parent sdb.
    const QString block = QFileInfo(QStringLiteral("/sys/class/block/") + device)
                              .canonicalFilePath();
    for (const QString &folder : {block, QFileInfo(block).path()}) {
        QFile flag(folder + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

LocalMedium::LocalMedium(QString archivePath)
    : m_folder(QFileInfo(QDir::cleanPath(archivePath)).absolutePath())
{
}

bool LocalMedium::isRemovable() const
{
    // The added slash lets /mnt itself match. This test needs no existing folder, so a missing
    // disk still counts as removable.
    return underRemovableMountPlace(m_folder + QLatin1Char('/')) ||
           (QFileInfo::exists(m_folder) && deviceMarkedRemovable(m_folder));
}

bool LocalMedium::isPresent() const
{
    return QFileInfo(m_folder).isDir();
}

qint64 LocalMedium::capacity() const
{
    if (!isRemovable())
        return unlimited;
    const QStorageInfo storage(m_folder);
    return storage.isValid() ? storage.bytesAvailable() : 0;
}

} // namespace tolvane::backup
