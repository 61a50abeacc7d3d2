#include "backup/core/BackupJob.h"

#include "backup/core/DataFolder.h"
#include "backup/core/DatabaseSnapshot.h"
#include "backup/core/FileMasks.h"
#include "backup/core/JobContext.h"
#include "backup/core/Medium.h"
#include "backup/core/SplitVolumes.h"
#include "platform/core/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <zip.h>

namespace tolvane::backup {

namespace {

// The files to store, each with the file its bytes are read from: a database's snapshot in
// place of the live file.
struct Source
{
    QString readFrom;
    QString storedAs;
};

std::optional<QList<Source>> gatherSources(const JobContext &context, const QString &staging)
{
    const BackupSettings &settings = context.settings;
    const QList<FoundFile> found =
        findFiles(folderPath(settings.BaseDirectory), settings.FilesToBackup,
                  settings.RecurseSubDirs);
    const QString archive = QFileInfo(context.archivePath).absoluteFilePath();
    QSet<QString> databases;
    for (const FoundFile &file : found) {
        if (isSqliteDatabase(file.path))
            databases.insert(file.relativePath);
    }
    QList<Source> sources;
    for (const FoundFile &file : found) {
        const bool journal = file.relativePath.endsWith(QLatin1String("-wal")) ||
                             file.relativePath.endsWith(QLatin1String("-shm"));
        if ((journal && databases.contains(file.relativePath.chopped(4))) ||
            QFileInfo(file.path).absoluteFilePath() == archive)
            continue;
        if (!databases.contains(file.relativePath)) {
            sources.append({file.path, file.relativePath});
            continue;
        }
        const QString snapshot =
            QDir(staging).filePath(QString::number(sources.size()) + QStringLiteral(".db"));
        if (!snapshotDatabase(file.path, snapshot))
            return std::nullopt;
        sources.append({snapshot, file.relativePath});
    }
    return sources;
}

struct ProgressState
{
    const JobContext *context;
    bool cancelled = false;
};

void onProgress(zip_t *, double done, void *state)
{
    auto *progress = static_cast<ProgressState *>(state);
    if (!progress->cancelled && !progress->context->progress(int(done * 100)))
        progress->cancelled = true;
}

int onCancel(zip_t *, void *state)
{
    return static_cast<ProgressState *>(state)->cancelled ? 1 : 0;
}

enum class WriteEnd
{
    Written,
    Cancelled,
    Failed,
};

// libzip writes the archive under a temporary name beside `path` and renames it at the end;
// a discarded archive leaves whatever was at `path`.
WriteEnd writeArchive(const JobContext &context, const QList<Source> &sources,
                      const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE,
                              &error);
    if (!archive)
        return WriteEnd::Failed;
    const QByteArray password = context.password ? context.password->toUtf8() : QByteArray();
    bool ok = true;
    for (const Source &source : sources) {
        zip_source_t *file =
            zip_source_file(archive, QFile::encodeName(source.readFrom).constData(), 0, 0);
        const zip_int64_t index =
            file ? zip_file_add(archive, source.storedAs.toUtf8().constData(), file,
                                ZIP_FL_ENC_UTF_8)
                 : -1;
        if (index < 0) {
            zip_source_free(file);
            ok = false;
            break;
        }
        // Deflate at zip's own default level: libzip's default is its slowest level, which
        // took nearly three times as long as zip on a ten-year centre.
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) != 0) {
            ok = false;
            break;
        }
        if (context.password &&
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                    password.constData()) != 0) {
            ok = false;
            break;
        }
    }
    ProgressState state{&context};
    zip_register_progress_callback_with_state(archive, 0.01, onProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(archive, onCancel, nullptr, &state);
    if (ok && zip_close(archive) == 0)
        return WriteEnd::Written;
    zip_discard(archive);
    return state.cancelled ? WriteEnd::Cancelled : WriteEnd::Failed;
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
        if (!messages().confirm(settings.texts.RequestNextDisk + QString::number(diskNumber),
                                Answer::Yes, m_context.caption)) {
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

private:
    const JobContext &m_context;
    bool m_refused = false;
    bool m_cancelled = false;
};

JobOutcome spreadOverDisks(const JobContext &context, const QString &workZip)
{
    DiskTarget disks(context);
    switch (spreadArchive(workZip, context.archivePath, disks)) {
    case SpreadEnd::Written:
        return JobOutcome::done();
    case SpreadEnd::Stopped:
        if (disks.refused())
            return JobOutcome::diskRefused();
        return disks.cancelled() ? JobOutcome::cancelled() : JobOutcome::stopped();
    case SpreadEnd::Failed:
        break;
    }
    return JobOutcome::failed(context.settings.texts.ArchiveWriteError);
}

} // namespace

JobOutcome runBackup(const JobContext &context)
{
    const BackupSettings &settings = context.settings;
    if (!waitForDisk(context))
        return JobOutcome::stopped();
    // With "no" preset, an automated run, which asks nothing, leaves the archive alone.
    if (settings.FileOverwriteCheck && QFileInfo::exists(context.archivePath) &&
        !confirmOverwrite(context, context.archivePath, false))
        return JobOutcome::stopped();

    QTemporaryDir staging;
    if (!staging.isValid())
        return JobOutcome::failed(settings.texts.ArchiveWriteError);
    const std::optional<QList<Source>> sources = gatherSources(context, staging.path());
    if (!sources)
        return JobOutcome::failed(settings.texts.ArchiveWriteError);
    if (sources->isEmpty())
        return JobOutcome::failed(settings.texts.NoFilesToBackup);

    context.progress(0);
    // On a removable medium the archive is made on this computer first, since its size
    // decides how it is spread over the disks.
    const bool spread = context.medium.isRemovable();
    const QString target = spread ? staging.filePath(QStringLiteral("archive.zip"))
                                  : context.archivePath;
    switch (writeArchive(context, *sources, target)) {
    case WriteEnd::Written:
        break;
    case WriteEnd::Cancelled:
        return JobOutcome::cancelled();
    case WriteEnd::Failed:
        return JobOutcome::failed(settings.texts.ArchiveWriteError);
    }
    return spread ? spreadOverDisks(context, target) : JobOutcome::done();
}

} // namespace tolvane::backup
