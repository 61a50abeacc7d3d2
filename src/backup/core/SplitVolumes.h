#pragma once

#include "storage/core/Result.h"

#include <QString>

namespace tolvane::backup {

// A zip archive too large for one disk is written as a standard split archive, as Info-ZIP
// and PKZIP write one: volumes name.z01, name.z02 ... and the last one under the archive's
// own name, the first beginning with the split signature, each entry's offset counted within
// the volume that holds its header. No header and no part of the central directory is cut
// between two volumes; file data may be.

// The name of volume `number` (from 1) of a set whose last volume is the archive itself.
QString splitVolumeName(const QString &archivePath, int number);

// What the writer asks of the disks the volumes go to.
class VolumeTarget
{
public:
    virtual ~VolumeTarget() = default;
    // The bytes a volume may take on the disk now in.
    virtual qint64 capacity() = 0;
    // The current disk is full: asks for disk `diskNumber`; false stops the backup.
    virtual bool nextDisk(int diskNumber) = 0;
    // Called between pieces of the copy; false stops the backup (a cancel).
    virtual bool keepGoing() = 0;
};

enum class SpreadEnd
{
    Written,
    Stopped, // the target refused a disk or asked to stop
};

// Writes the finished single archive `workZip` to `archivePath`: unchanged when it fits on
// the disk now in, else as split volumes. Each volume is written under a temporary name and
// given its own name when complete, so a stopped or failed run leaves the archive that was
// there and removes what it wrote. A failure names the file that could not be read or
// written and says why (a full disk among the reasons).
Result<SpreadEnd> spreadArchive(const QString &workZip, const QString &archivePath,
                                VolumeTarget &target);

enum class JoinEnd
{
    NotSplit, // the archive is a single file (or a Zip64 one, never split): use it as it is
    Joined,
};

// Joins a split set, found beside its last volume `archivePath`, into one archive at
// `joinedPath`. A failure names the volume that is missing or damaged.
Result<JoinEnd> joinVolumes(const QString &archivePath, const QString &joinedPath);

} // namespace tolvane::backup
