/*
 * Copies a finished zip archive to its destination, cutting it into volumes when it exceeds the
 * target's capacity, and joins such a set back into one file. Both directions parse the end record
 * and the central directory, then rewrite only disk numbers, offsets, counts and sizes; entry data
 * passes through as raw bytes. When splitting, VolumeWriter tracks the current volume and its
 * position, and each directory record takes its new place from there just before its entry is
 * copied. When joining, VolumeSet maps disk and offset to one continuous position. The directory
 * is written last, once its offsets are known.
 */
#include "backup/core/SplitVolumes.h"

#include "backup/core/NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace tolvane::backup {

namespace {

// The signatures are compared as little-endian numbers, so this one stands on disk as the bytes 50
// 4b 07 08, the first two being "PK".
constexpr quint32 splitSignature = 0x08074b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
// These three sizes cover only the fixed part of each record. Names, extra fields and comments
// follow it, with lengths that the fixed part states.
constexpr int endSize = 22;
constexpr int centralSize = 46;
constexpr int localSize = 30;
// Size of one copy step, and so also how much is copied at most between two calls of keepGoing.
constexpr qint64 chunk = 64 * 1024;

// There is no bounds check in these helpers: the caller must know that the whole number lies
// inside the bytes. The position need not be aligned.
quint16 read16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 read32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
// The type of the value decides how many bytes are overwritten. Calling data() detaches a shared
// QByteArray, so changing a copy leaves the original as it was.
void write16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}
void write32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// The end-of-central-directory record with its comment.
struct EndRecord
{
    // Holds at least endSize bytes, which findEnd ensures and the fixed positions below rely on.
    // The archive comment stays attached, so a rewritten record keeps it.
    QByteArray bytes;
    quint16 thisDisk() const { return read16(bytes, 4); }
    quint16 centralDisk() const { return read16(bytes, 6); }
    // The total over all disks; the count for this disk alone stands at 8.
    quint16 entries() const { return read16(bytes, 10); }
    quint32 centralSize() const { return read32(bytes, 12); }
    quint32 centralOffset() const { return read32(bytes, 16); }
};

// Zip64 archives (over 4 GiB or 65535 entries) are beyond the tool's data folder.
bool isZip64(const EndRecord &end)
{
    // A field with all bits set is the format's sign that the real value stands in a Zip64 record,
    // so none of these three could be used as a number.
    return end.entries() == 0xFFFF || end.centralSize() == 0xFFFFFFFF ||
           end.centralOffset() == 0xFFFFFFFF;
}

// Searches backwards, since the record is followed by a comment of unknown length. The comment
// length is 16 bits, so the last 22 + 65535 = 65557 bytes are enough. Gives nothing for a file
// shorter than 22 bytes or one that cannot be read.
std::optional<EndRecord> findEnd(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, endSize + 0xFFFF);
    if (tail < endSize || !file.seek(size - tail))
        return std::nullopt;
    const QByteArray bytes = file.read(tail);
    for (qsizetype at = bytes.size() - endSize; at >= 0; --at) {
        // The signature alone could also occur inside the comment. A match counts only if its
        // stated comment length ends exactly at the end of the file: with 100 bytes read, a record
        // at 70 must state a comment of 8.
        if (read32(bytes, at) == endSignature &&
            at + endSize + read16(bytes, at + 20) == bytes.size())
            return EndRecord{bytes.mid(at)};
    }
    return std::nullopt;
}

// One directory entry with its name, extra field and comment. Only the place of the local header
// is changed; the other bytes are carried over as they were.
struct CentralRecord
{
    QByteArray bytes;
    quint16 disk() const { return read16(bytes, 34); }
    quint32 localOffset() const { return read32(bytes, 42); }
    void place(quint16 disk, quint32 offset)
    {
        write16(bytes, 34, disk);
        write32(bytes, 42, offset);
    }
};

// Cuts the directory into its records, in their stored order. Gives nothing if a signature is
// wrong or the bytes end before the stated number of entries, so a short read by the caller is
// caught here too.
std::optional<QList<CentralRecord>> splitCentral(const QByteArray &central, int entries)
{
    QList<CentralRecord> records;
    qsizetype at = 0;
    for (int i = 0; i < entries; ++i) {
        if (at + centralSize > central.size() || read32(central, at) != centralSignature)
            return std::nullopt;
        // The three lengths are those of name, extra field and comment. A name of 8 bytes with
        // neither of the others makes 46 + 8 = 54 bytes.
        const qsizetype length = centralSize + read16(central, at + 28) + read16(central, at + 30) +
                                 read16(central, at + 32);
        if (at + length > central.size())
            return std::nullopt;
        CentralRecord record{central.mid(at, length)};
        // The Zip64 mark again, this time for a single entry: its real offset would stand in the
        // extra field, which is not read here.
        if (record.localOffset() == 0xFFFFFFFF)
            return std::nullopt;
        records.append(record);
        at += length;
    }
    return records;
}

// Both disk fields get the same number and both entry counts the same value, which holds only
// because the whole directory lies in the volume that holds this record.
QByteArray endRecord(const EndRecord &original, quint16 disk, int entries, qsizetype centralSize,
                     qint64 centralOffset)
{
    QByteArray bytes = original.bytes;
    write16(bytes, 4, disk);
    write16(bytes, 6, disk);
    write16(bytes, 8, quint16(entries));
    write16(bytes, 10, quint16(entries));
    write32(bytes, 12, quint32(centralSize));
    write32(bytes, 16, quint32(centralOffset));
    return bytes;
}

// Why a volume or a joined archive could not be read or written: the file and the system's
// words (a full disk among them).
Failure fileFailure(const QFile &file)
{
    return Failure::message(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
}

Failure damaged(const QString &path)
{
    return Failure::message(QStringLiteral("%1 is not a whole zip archive").arg(path));
}

Result<> placeFile(const QString &from, const QString &to)
{
    return renamePath(nativePath(from), nativePath(to));
}

// Writes the volumes one after another, each under a temporary name until it is complete.
class VolumeWriter
{
public:
    VolumeWriter(QString archivePath, VolumeTarget &target)
        : m_archivePath(std::move(archivePath)), m_part(m_archivePath + QStringLiteral(".part")),
          m_target(target)
    {
    }

    // Starts an empty volume under the temporary name. The capacity is asked for anew each time,
    // because the target may have changed disks since the last volume.
    Result<> open()
    {
        m_file.setFileName(m_part);
        m_written = 0;
        m_capacity = m_target.capacity();
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fileFailure(m_file);
        return {};
    }

    // Counted from 0 as the zip fields are, while volume names and nextDisk count from 1.
    quint16 disk() const { return quint16(m_disk); }
    qint64 position() const { return m_written; }
    qint64 room() const { return m_capacity - m_written; }

    // Moves to the next volume when fewer than `bytes` fit in this one.
    Result<SpreadEnd> makeRoom(qint64 bytes)
    {
        // With a capacity of 1000 and 980 bytes written, a header of 38 bytes does not fit in the
        // remaining 20, so the volume ends short at 980. Only one new volume is tried; if that is
        // too small as well, the run fails.
        if (room() >= bytes)
            return SpreadEnd::Written;
        if (const Result<SpreadEnd> next = nextVolume(); !next || *next != SpreadEnd::Written)
            return next;
        if (room() < bytes)
            return tooSmall();
        return SpreadEnd::Written;
    }

    // Writes bytes, going on in the next volume where this one is full.
    Result<SpreadEnd> write(QByteArray bytes)
    {
        while (!bytes.isEmpty()) {
            if (room() <= 0) {
                if (const Result<SpreadEnd> next = nextVolume();
                    !next || *next != SpreadEnd::Written)
                    return next;
                // Without this check a disk offering no room would make the loop close one empty
                // volume after another.
                if (room() <= 0)
                    return tooSmall();
            }
            // 25 bytes sent to volumes with room for 10 each are written as 10, 10 and 5.
            const qint64 now = std::min<qint64>(room(), bytes.size());
            if (m_file.write(bytes.constData(), now) != now)
                return fileFailure(m_file);
            m_written += now;
            bytes.remove(0, now);
        }
        return SpreadEnd::Written;
    }

    // Gives the last volume the archive's own name instead of a number. Call it once, after the
    // end record is written.
    Result<> finish()
    {
        // Closing flushes what is still buffered, so a full disk may show only now. The error has
        // to be checked before the file gets its final name.
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            return fileFailure(m_file);
        if (const Result<> placed = placeFile(m_part, m_archivePath); !placed)
            return placed;
        m_finished.append(m_archivePath);
        return {};
    }

    // Removes what this run wrote, so that no half set and no temporary file stays.
    void discard()
    {
        m_file.close();
        QFile::remove(m_part);
        for (const QString &volume : std::as_const(m_finished))
            QFile::remove(volume);
    }

private:
    Failure tooSmall() const
    {
        return Failure::message(
            QStringLiteral("%1: the disk has too little room for a volume").arg(m_part));
    }

    // Completes the current volume under its numbered name, then asks for the next disk. After the
    // first volume, .z01, m_disk becomes 1 and nextDisk is asked for disk 2.
    Result<SpreadEnd> nextVolume()
    {
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            return fileFailure(m_file);
        const QString name = splitVolumeName(m_archivePath, m_disk + 1);
        if (const Result<> placed = placeFile(m_part, name); !placed)
            return placed.failure();
        // Noted before the target is asked, so that a refused disk still lets discard remove this
        // volume.
        m_finished.append(name);
        ++m_disk;
        if (!m_target.nextDisk(m_disk + 1))
            return SpreadEnd::Stopped;
        if (const Result<> opened = open(); !opened)
            return opened.failure();
        return SpreadEnd::Written;
    }

    // Must stay declared before m_part, whose initializer reads it: members are initialized in the
    // order of declaration.
    QString m_archivePath;
    QString m_part;
    // Held by reference, so the target has to outlive the writer.
    VolumeTarget &m_target;
    QFile m_file;
    int m_disk = 0;
    qint64 m_written = 0;
    qint64 m_capacity = 0;
    QStringList m_finished;
};

// Copies byte for byte without parsing the zip. The copy grows under the .part name and is renamed
// only when closed without error; a stop or a failure removes it.
Result<SpreadEnd> copyWhole(QFile &work, const QString &archivePath, VolumeTarget &target)
{
    const QString part = archivePath + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileFailure(out);
    std::optional<Failure> failure;
    if (!work.seek(0))
        failure = fileFailure(work);
    while (!failure && !work.atEnd()) {
        if (!target.keepGoing()) {
            out.close();
            QFile::remove(part);
            return SpreadEnd::Stopped;
        }
        const QByteArray bytes = work.read(chunk);
        // The loop has just seen that the file is not at its end, so an empty read means an error.
        if (bytes.isEmpty())
            failure = fileFailure(work);
        else if (out.write(bytes) != bytes.size())
            failure = fileFailure(out);
    }
    out.close();
    if (!failure && out.error() != QFileDevice::NoError)
        failure = fileFailure(out);
    if (!failure) {
        if (const Result<> placed = placeFile(part, archivePath); placed)
            return SpreadEnd::Written;
        else
            failure = placed.failure();
    }
    QFile::remove(part);
    return *failure;
}

// Copies the entries in the order of their data, noting where each header lands, then writes the
// directory and the end record together. On a stop or a failure it returns at once and leaves the
// clean-up to the caller's discard.
Result<SpreadEnd> writeSplit(QFile &work, const EndRecord &end, QList<CentralRecord> records,
                             VolumeWriter &out, VolumeTarget &target)
{
    QByteArray signature(4, '\0');
    write32(signature, 0, splitSignature);
    if (const Result<> opened = out.open(); !opened)
        return opened.failure();
    if (const Result<SpreadEnd> step = out.write(signature); !step || *step != SpreadEnd::Written)
        return step;

    // Sorts indices rather than the records, so that the directory keeps its own order even where
    // it differs from the order of the data.
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return records[a].localOffset() < records[b].localOffset();
    });
    for (qsizetype i = 0; i < order.size(); ++i) {
        CentralRecord &record = records[order[i]];
        const qint64 start = record.localOffset();
        // An entry reaches up to the next header, or to the directory for the last one. That takes
        // along whatever follows its data, such as a data descriptor, without reading any sizes.
        const qint64 stop = i + 1 < order.size() ? records[order[i + 1]].localOffset()
                                                 : qint64(end.centralOffset());
        if (!work.seek(start))
            return fileFailure(work);
        const QByteArray header = work.read(localSize);
        if (header.size() != localSize)
            return damaged(work.fileName());
        // Name and extra field lengths are taken from the local header, as its extra field may
        // differ in length from the one in the directory.
        const qint64 headerLength = localSize + read16(header, 26) + read16(header, 28);
        if (const Result<SpreadEnd> step = out.makeRoom(headerLength);
            !step || *step != SpreadEnd::Written)
            return step;
        // Only after makeRoom, which may have moved on to another volume, are the disk and
        // position those where the header will start.
        record.place(out.disk(), quint32(out.position()));
        if (!work.seek(start))
            return fileFailure(work);
        for (qint64 left = stop - start; left > 0;) {
            if (!target.keepGoing())
                return SpreadEnd::Stopped;
            const QByteArray bytes = work.read(std::min(left, chunk));
            if (bytes.isEmpty())
                return damaged(work.fileName());
            // The header goes whole into the volume the room was made in.
            if (const Result<SpreadEnd> step = out.write(bytes);
                !step || *step != SpreadEnd::Written)
                return step;
            left -= bytes.size();
        }
    }

    QByteArray central;
    for (const CentralRecord &record : std::as_const(records))
        central += record.bytes;
    // Room is made for directory and end record as one piece, so both lie in the last volume. A
    // volume too small for the two together ends the run with a failure.
    if (const Result<SpreadEnd> step = out.makeRoom(central.size() + end.bytes.size());
        !step || *step != SpreadEnd::Written)
        return step;
    const qint64 centralOffset = out.position();
    const QByteArray tail =
        central + endRecord(end, out.disk(), int(records.size()), central.size(), centralOffset);
    if (const Result<SpreadEnd> step = out.write(tail); !step || *step != SpreadEnd::Written)
        return step;
    if (const Result<> finished = out.finish(); !finished)
        return finished.failure();
    return SpreadEnd::Written;
}

// The volumes of a split set read as one stream.
class VolumeSet
{
public:
    // The volumes are opened in order, the archive itself last, and each one's start is the sum of
    // the sizes before it.
    Result<> open(const QString &archivePath, int count)
    {
        qint64 base = 0;
        for (int number = 1; number <= count; ++number) {
            const QString name =
                number == count ? archivePath : splitVolumeName(archivePath, number);
            auto file = std::make_unique<QFile>(name);
            if (!file->open(QIODevice::ReadOnly))
                return fileFailure(*file);
            m_bases.append(base);
            base += file->size();
            m_files.push_back(std::move(file));
        }
        m_total = base;
        // read() adds m_skip to its position, so it must be 0 while the signature is looked for.
        // Once found, the signature is left out of the joined stream and all positions move down
        // by 4.
        m_skip = 0;
        QByteArray first = read(0, 4);
        if (first.size() == 4 && read32(first, 0) == splitSignature)
            m_skip = 4;
        return {};
    }

    // Position in the joined archive of a place given as disk and offset.
    qint64 position(int disk, qint64 offset) const
    {
        // With volumes of 1000, 1000 and 300 bytes and a signature, disk 1 offset 20 gives 1000 +
        // 20 - 4 = 1016. A disk number outside the set counts from the end of all volumes, which
        // writeJoined then rejects.
        return m_bases.value(disk, m_total) + offset - m_skip;
    }
    qint64 joinedSize() const { return m_total - m_skip; }

    // Reads across volume borders as if there were none. The result is shorter than asked for when
    // the volumes end first, and empty when a seek or read fails, so callers must check its size.
    QByteArray read(qint64 at, qint64 length)
    {
        QByteArray bytes;
        at += m_skip;
        for (size_t i = 0; i < m_files.size() && length > 0; ++i) {
            const qint64 size = m_files[i]->size();
            if (at >= m_bases[qsizetype(i)] + size)
                continue;
            const qint64 within = at - m_bases[qsizetype(i)];
            if (!m_files[i]->seek(within))
                return {};
            const QByteArray piece = m_files[i]->read(std::min(length, size - within));
            if (piece.isEmpty())
                return {};
            bytes += piece;
            at += piece.size();
            length -= piece.size();
        }
        return bytes;
    }

private:
    std::vector<std::unique_ptr<QFile>> m_files;
    QList<qint64> m_bases;
    qint64 m_total = 0;
    qint64 m_skip = 0;
};

// Works out the whole new directory before the output is opened, so a damaged directory is
// reported without touching joinedPath.
Result<JoinEnd> writeJoined(VolumeSet &volumes, const EndRecord &end, const QString &archivePath,
                            const QString &joinedPath)
{
    const qint64 centralStart = volumes.position(end.centralDisk(), end.centralOffset());
    const QByteArray central = volumes.read(centralStart, end.centralSize());
    if (central.size() != qsizetype(end.centralSize()))
        return damaged(archivePath);
    std::optional<QList<CentralRecord>> records = splitCentral(central, end.entries());
    if (!records)
        return damaged(archivePath);
    QByteArray joinedCentral;
    for (CentralRecord &record : *records) {
        const qint64 at = volumes.position(record.disk(), record.localOffset());
        // An entry's header has to lie before the directory, as only the bytes up to there are
        // copied.
        if (at < 0 || at >= centralStart)
            return damaged(archivePath);
        record.place(0, quint32(at));
        joinedCentral += record.bytes;
    }
    QFile out(joinedPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileFailure(out);
    for (qint64 at = 0; at < centralStart;) {
        const QByteArray bytes = volumes.read(at, std::min(chunk, centralStart - at));
        if (bytes.isEmpty())
            return damaged(archivePath);
        if (out.write(bytes) != bytes.size())
            return fileFailure(out);
        at += bytes.size();
    }
    out.write(joinedCentral);
    // Exactly centralStart bytes precede the directory in the joined file, so that is its offset,
    // and every entry is now on disk 0.
    out.write(endRecord(end, 0, int(records->size()), joinedCentral.size(), centralStart));
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fileFailure(out);
    return JoinEnd::Joined;
}

} // namespace

QString splitVolumeName(const QString &archivePath, int number)
{
    const QFileInfo info(archivePath);
    const QString suffix = info.suffix();
    // Drops the suffix with its dot: volume 1 of data.zip is data.z01 and volume 100 is data.z100.
    // A name without a suffix just gets the ending added.
    const QString stem = suffix.isEmpty() ? archivePath : archivePath.chopped(suffix.size() + 1);
    return stem + QStringLiteral(".z%1").arg(number, 2, 10, QLatin1Char('0'));
}

Result<SpreadEnd> spreadArchive(const QString &workZip, const QString &archivePath,
                                VolumeTarget &target)
{
    QFile work(workZip);
    if (!work.open(QIODevice::ReadOnly))
        return fileFailure(work);
    if (work.size() <= target.capacity())
        return copyWhole(work, archivePath, target);
    const std::optional<EndRecord> end = findEnd(work);
    // An archive already on several disks is refused, as its offsets would not count from the
    // start of this file. The seek comes last and leaves the file at the directory, where the read
    // below begins.
    if (!end || isZip64(*end) || end->thisDisk() != 0 || !work.seek(end->centralOffset()))
        return damaged(workZip);
    std::optional<QList<CentralRecord>> records =
        splitCentral(work.read(end->centralSize()), end->entries());
    if (!records)
        return damaged(workZip);
    VolumeWriter out(archivePath, target);
    const Result<SpreadEnd> result = writeSplit(work, *end, std::move(*records), out, target);
    // A refusal by the target counts here like a failure: the volumes already given their names
    // are removed as well.
    if (!result || *result != SpreadEnd::Written)
        out.discard();
    return result;
}

Result<JoinEnd> joinVolumes(const QString &archivePath, const QString &joinedPath)
{
    QFile last(archivePath);
    if (!last.open(QIODevice::ReadOnly))
        return fileFailure(last);
    const std::optional<EndRecord> end = findEnd(last);
    if (!end)
        return damaged(archivePath);
    if (isZip64(*end) || end->thisDisk() == 0)
        return JoinEnd::NotSplit;
    VolumeSet volumes;
    // The last disk's number counts from 0, so 2 means three volumes: .z01, .z02 and the archive
    // itself.
    if (const Result<> opened = volumes.open(archivePath, end->thisDisk() + 1); !opened)
        return opened.failure();
    return writeJoined(volumes, *end, archivePath, joinedPath);
}

} // namespace tolvane::backup
