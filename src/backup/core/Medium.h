#pragma once

#include <QString>
#include <limits>

namespace tolvane::backup {

// Where the archive goes or comes from. Removable media are waited for when no disk is in,
// and a backup that does not fit on one disk is spread over several.
class Medium
{
public:
    virtual ~Medium() = default;

    virtual bool isRemovable() const = 0;
    // A disk is in (always true for fixed media).
    virtual bool isPresent() const = 0;
    // The bytes one volume may take on the disk now in.
    virtual qint64 capacity() const = 0;

    static constexpr qint64 unlimited = std::numeric_limits<qint64>::max();
};

// The medium that holds a path on this computer. A path counts as removable when it lies
// where Linux mounts removable media (/media, /run/media, /mnt) or on a block device the
// kernel marks removable; its disk is present when the archive's folder exists.
class LocalMedium : public Medium
{
public:
    explicit LocalMedium(QString archivePath);

    bool isRemovable() const override;
    bool isPresent() const override;
    qint64 capacity() const override;

private:
    QString m_folder;
};

} // namespace tolvane::backup
