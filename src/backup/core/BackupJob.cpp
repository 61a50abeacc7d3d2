#include "backup/core/BackupJob.h"

#include "backup/core/DataFolder.h"
#include "backup/core/DatabaseSnapshot.h"
#include "backup/core/ExtendedTime.h"
#include "backup/core/FileMasks.h"
#include "backup/core/JobContext.h"
#include "backup/core/Leftovers.h"
#include "backup/core/Medium.h"
#include "backup/core/NativePath.h"
#include "backup/core/ReportingSource.h"
#include "backup/core/SplitVolumes.h"
#include "backup/core/WithDetail.h"
#include "platform/core/Messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace tolvane::backup {

namespace {

// The files to store, each with the file its bytes are read from: a database's snapshot in
// place of the live file.
struct Source
{
    QByteArray readFrom;
    QByteArray storedAs;
};

struct Found
{
    QList<FoundFile> files;
    QSet<QByteArray> databases; // stored names
    qint64 bytes = 0;
    qint64 databaseBytes = 0;
};

qint64 fileSize(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 ? qint64(info.st_size) : 0;
}

time_t modifiedTime(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 ? info.st_mtime : 0;
}

Result<> readable(const QByteArray &path, const BackupTexts &texts)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return Failure::message(
            withDetail(texts.FileReadError,
                       QStringLiteral("%1 (%2)").arg(
                           QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)))));
    ::close(file);
    return {};
}

bool isJournalOf(const QByteArray &name, const QSet<QByteArray> &databases)
{
    return (name.endsWith("-wal") || name.endsWith("-shm")) && databases.contains(name.chopped(4));
}

Found findSources(const JobContext &context)
{
    const BackupSettings &settings = context.settings;
    Found found;
    const QByteArray archive = QFile::encodeName(QFileInfo(context.archivePath).absoluteFilePath());
    for (const FoundFile &file : findFiles(folderPath(settings.BaseDirectory),
                                           settings.FilesToBackup, settings.RecurseSubDirs)) {
        if (QFile::encodeName(QFileInfo(QFile::decodeName(file.path)).absoluteFilePath()) !=
            archive)
            found.files.append(file);
    }
    for (const FoundFile &file : std::as_const(found.files)) {
        if (isSqliteDatabase(file.path)) {
            found.databases.insert(file.storedName);
            found.databaseBytes += fileSize(file.path);
        }
    }
    found.files.removeIf(
        [&](const FoundFile &file) { return isJournalOf(file.storedName, found.databases); });
    for (const FoundFile &file : std::as_const(found.files))
        found.bytes += fileSize(file.path);
    return found;
}

// The gauge over the whole backup: the database copies take their share of the bytes, the
// writing of the archive the rest.
class Gauge
{
public:
    Gauge(const JobContext &context, const Found &found)
        : m_context(context),
          m_copyShare(double(found.databaseBytes) /
                      double(std::max<qint64>(found.bytes + found.databaseBytes, 1)))
    {
    }

    bool copying(double fraction) { return report(fraction * m_copyShare); }
    bool writing(double fraction) { return report(m_copyShare + fraction * (1 - m_copyShare)); }
    bool cancelled() const { return m_cancelled; }

private:
    // A progress event for each new whole percent: the window answers (and sees a cancel)
    // a hundred times over the backup, not at every piece libzip reads.
    bool report(double fraction)
    {
        const int percent = int(fraction * 100);
        if (m_cancelled || percent == m_reported)
            return !m_cancelled;
        m_reported = percent;
        m_cancelled = !m_context.progress(percent);
        return !m_cancelled;
    }

    const JobContext &m_context;
    double m_copyShare;
    int m_reported = 0;
    bool m_cancelled = false;
};

JobResult gatherSources(const JobContext &context, const Found &found, const QString &work,
                        Gauge &gauge, QList<Source> &sources)
{
    const BackupTexts &texts = context.settings.texts;
    qint64 copiedBefore = 0;
    for (const FoundFile &file : found.files) {
        if (!found.databases.contains(file.storedName)) {
            if (const Result<> read = readable(file.path, texts); !read)
                return read.failure();
            sources.append({file.path, file.storedName});
            continue;
        }
        const QByteArray snapshot = QFile::encodeName(
            QDir(work).filePath(QString::number(sources.size()) + QStringLiteral(".db")));
        const qint64 size = fileSize(file.path);
        const auto progress = [&](int done, int total) {
            const double part = double(size) * done / std::max(total, 1);
            return gauge.copying((double(copiedBefore) + part) /
                                 double(std::max<qint64>(found.databaseBytes, 1)));
        };
        const Result<SnapshotEnd> copied = snapshotDatabase(file.path, snapshot, texts, progress);
        if (!copied)
            return copied.failure();
        if (*copied == SnapshotEnd::Cancelled)
            return JobEnd::Cancelled;
        copiedBefore += size;
        sources.append({snapshot, file.storedName});
    }
    return JobEnd::Completed;
}

// Adds every file; the failure is libzip's words for the file it could not add.
Result<> addSources(zip_t *archive, const QList<Source> &sources,
                    const std::optional<QString> &password, Gauge &gauge)
{
    const QByteArray key = password ? password->toUtf8() : QByteArray();
    qint64 total = 0;
    for (const Source &source : sources)
        total += fileSize(source.readFrom);
    auto read = std::make_shared<qint64>(0);
    const auto advance = [&gauge, read, total](qint64 bytes) {
        *read += bytes;
        return gauge.writing(double(*read) / double(std::max<qint64>(total, 1)));
    };
    for (const Source &source : sources) {
        zip_source_t *file = reportingSource(archive, source.readFrom, advance);
        // The name goes in as its bytes: marked UTF-8 when it is, else stored as it stands,
        // as Info-ZIP stores it.
        const zip_int64_t index =
            file ? zip_file_add(archive, source.storedAs.constData(), file, ZIP_FL_ENC_GUESS) : -1;
        const QString name = QFile::decodeName(source.storedAs);
        if (index < 0) {
            zip_source_free(file);
            return Failure::message(
                QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(archive))));
        }
        // Deflate at zip's own default level: libzip's default is its slowest level, which
        // took nearly three times as long as zip on a ten-year centre.
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) != 0 ||
            (password && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                                 key.constData()) != 0))
            return Failure::message(
                QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(archive))));
        // The exact time in UTC beside the DOS time, as Info-ZIP writes it.
        if (const Result<> timed =
                setExtendedTime(archive, zip_uint64_t(index), modifiedTime(source.readFrom));
            !timed)
            return Failure::message(QStringLiteral("%1: %2").arg(name, timed.failure().text()));
    }
    return {};
}

JobResult writeArchive(const JobContext &context, const QList<Source> &sources, const QString &path,
                       Gauge &gauge)
{
    const BackupTexts &texts = context.settings.texts;
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return Failure::message(withDetail(texts.ArchiveWriteError, path));
    const Result<> added = addSources(archive, sources, context.password, gauge);
    if (added && zip_close(archive) == 0)
        return JobEnd::Completed;
    const bool full = zip_error_code_system(zip_get_error(archive)) == ENOSPC;
    const QString reason =
        added ? QString::fromUtf8(zip_strerror(archive)) : added.failure().text();
    zip_discard(archive);
    if (gauge.cancelled())
        return JobEnd::Cancelled;
    if (full)
        return Failure::message(withDetail(texts.DiskFull, QFileInfo(path).absolutePath()));
    return Failure::message(withDetail(texts.ArchiveWriteError, reason));
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// The disks of a spanned backup: each new disk is asked for by number and checked for an
// archive already on it.
class DiskTarget : public VolumeTarget
{
public:
    explicit DiskTarget(const JobContext &context) : m_context(context) {}

    qint64 capacity() override { return m_context.medium.capacity(); }

    bool nextDisk(int diskNumber) override
    {
        const BackupSettings &settings = m_context.settings;
        // The first volume is known by its bytes, read back while its disk is still in, so
        // that disk 1 is told from any other disk when it is asked for again at the end.
        if (diskNumber == 2)
            m_firstVolume = fileHash(splitVolumeName(m_context.archivePath, 1));
        m_disks = diskNumber;
        if (!messages().confirmOkCancel(
                settings.texts.RequestNextDisk + QString::number(diskNumber), m_context.caption)) {
            m_refused = true;
            return false;
        }
        // An archive already on the new disk is only replaced when the user says so; an
        // automated run, which asks nothing, stops rather than overwrite it.
        if (settings.FileOverwriteCheck && QFileInfo::exists(m_context.archivePath) &&
            !confirmOverwrite(m_context, m_context.archivePath, false))
            return false;
        return true;
    }

    bool keepGoing() override
    {
        m_cancelled = m_cancelled || !m_context.progress(100);
        return !m_cancelled;
    }

    bool refused() const { return m_refused; }
    bool cancelled() const { return m_cancelled; }
    int disks() const { return m_disks; }
    const QByteArray &firstVolume() const { return m_firstVolume; }

private:
    const JobContext &m_context;
    int m_disks = 1;
    QByteArray m_firstVolume;
    bool m_refused = false;
    bool m_cancelled = false;
};

// A set spread over several disks leaves the previous archive on disk 1 until the new set is
// whole; a restore from disk 1 would then quietly take the old one. So disk 1 is asked for
// again, until the disk in the drive is the one holding the new set's first volume, and the
// old archive is removed from that disk only: any other disk (last week's backup, the disk
// just written) is left as it is. Without disk 1 the backup is not complete.
JobResult clearFirstDisk(const JobContext &context, const QByteArray &firstVolume)
{
    const BackupTexts &texts = context.settings.texts;
    const QString stale = withDetail(texts.FirstDiskStale, context.archivePath);
    const QString first = splitVolumeName(context.archivePath, 1);
    while (
        messages().confirmOkCancel(texts.RequestNextDisk + QStringLiteral("1"), context.caption)) {
        if (firstVolume.isEmpty() || fileHash(first) != firstVolume)
            continue;
        if (QFile::exists(context.archivePath) && !QFile::remove(context.archivePath))
            return Failure::message(stale);
        return JobEnd::Completed;
    }
    return Failure::message(stale);
}

JobResult spreadOverDisks(const JobContext &context, const QString &workZip, bool hadArchive)
{
    DiskTarget disks(context);
    const Result<SpreadEnd> spread = spreadArchive(workZip, context.archivePath, disks);
    if (!spread)
        return Failure::message(
            withDetail(context.settings.texts.ArchiveWriteError, spread.failure().text()));
    if (*spread == SpreadEnd::Stopped) {
        if (disks.refused())
            return JobEnd::DiskRefused;
        return disks.cancelled() ? JobEnd::Cancelled : JobEnd::Stopped;
    }
    if (hadArchive && disks.disks() > 1)
        return clearFirstDisk(context, disks.firstVolume());
    return JobEnd::Completed;
}

JobResult backUpInto(const JobContext &context, const QString &work, bool hadArchive)
{
    const BackupTexts &texts = context.settings.texts;
    const Found found = findSources(context);
    if (found.files.isEmpty())
        return Failure::message(texts.NoFilesToBackup);
    context.progress(0);
    Gauge gauge(context, found);
    QList<Source> sources;
    if (const JobResult gathered = gatherSources(context, found, work, gauge, sources);
        !gathered || *gathered != JobEnd::Completed)
        return gathered;
    const QString made = QDir(work).filePath(QStringLiteral("archive.zip"));
    if (const JobResult written = writeArchive(context, sources, made, gauge);
        !written || *written != JobEnd::Completed)
        return written;
    // On a removable medium the archive is made on this computer first, since its size
    // decides how it is spread over the disks.
    if (context.medium.isRemovable())
        return spreadOverDisks(context, made, hadArchive);
    if (const Result<> placed = renamePath(nativePath(made), nativePath(context.archivePath));
        !placed)
        return Failure::message(withDetail(texts.ArchiveWriteError, placed.failure().text()));
    return JobEnd::Completed;
}

} // namespace

JobResult runBackup(const JobContext &context)
{
    const BackupSettings &settings = context.settings;
    if (!waitForDisk(context))
        return JobEnd::Stopped;
    // With "no" preset, an automated run, which asks nothing, leaves the archive alone.
    if (settings.FileOverwriteCheck && QFileInfo::exists(context.archivePath) &&
        !confirmOverwrite(context, context.archivePath, false))
        return JobEnd::Stopped;

    const bool hadArchive = QFileInfo::exists(context.archivePath);
    removeBackupLeftovers(context.archivePath, settings.BaseDirectory);
    const QString work = context.medium.isRemovable() ? spanWorkFolder(settings.BaseDirectory)
                                                      : backupWorkFolder(context.archivePath);
    if (!QDir().mkpath(work))
        return Failure::message(withDetail(settings.texts.WorkFolderError, work));
    const JobResult result = backUpInto(context, work, hadArchive);
    QDir(work).removeRecursively();
    return result;
}

} // namespace tolvane::backup
