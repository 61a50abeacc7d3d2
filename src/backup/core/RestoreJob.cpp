#include "backup/core/RestoreJob.h"

#include "backup/core/DataFolder.h"
#include "backup/core/EntryName.h"
#include "backup/core/JobContext.h"
#include "backup/core/RestoreFolders.h"
#include "backup/core/SplitVolumes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <sys/stat.h>
#include <zip.h>

namespace tolvane::backup {

namespace {

struct OpenArchive
{
    zip_t *zip = nullptr;
    ~OpenArchive()
    {
        if (zip)
            zip_discard(zip);
    }
};

enum class Extraction
{
    Done,
    Cancelled,
    PasswordFailed,
    Unsafe,
    Failed,
};

struct Entry
{
    zip_uint64_t index;
    QString name;
    qint64 size;
    bool encrypted;
    QDateTime modified;
};

bool isLink(zip_t *zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return true;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry, or nullopt when one would land outside the folder: an absolute path, "..",
// a drive prefix or a link.
std::optional<QList<Entry>> listEntries(zip_t *zip)
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) != 0 || !stat.name)
            return std::nullopt;
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafeEntryName(name) || isLink(zip, zip_uint64_t(i)))
            return std::nullopt;
        entries.append({zip_uint64_t(i), name, qint64(stat.size),
                        stat.encryption_method != ZIP_EM_NONE,
                        QDateTime::fromSecsSinceEpoch(stat.mtime)});
    }
    return entries;
}

bool passwordProblem(int code)
{
    return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD;
}

Extraction extractEntry(zip_t *zip, const Entry &entry, const QString &path,
                        const std::function<bool(qint64)> &advance)
{
    zip_file_t *source = zip_fopen_index(zip, entry.index, 0);
    if (!source)
        return passwordProblem(zip_error_code_zip(zip_get_error(zip))) ? Extraction::PasswordFailed
                                                                       : Extraction::Failed;
    QFile target(path);
    Extraction result = target.open(QIODevice::WriteOnly) ? Extraction::Done : Extraction::Failed;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (result == Extraction::Done) {
        const zip_int64_t read = zip_fread(source, buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0) {
            // The traditional encryption checks only one byte of the password; a wrong one
            // that passes shows as data that does not inflate or whose checksum is wrong.
            const int code = zip_error_code_zip(zip_file_get_error(source));
            result = passwordProblem(code) || entry.encrypted ? Extraction::PasswordFailed
                                                              : Extraction::Failed;
        } else if (read == 0) {
            break;
        } else if (target.write(buffer.constData(), read) != read) {
            result = Extraction::Failed;
        } else if (!advance(read)) {
            result = Extraction::Cancelled;
        }
    }
    zip_fclose(source);
    target.close();
    if (result == Extraction::Done && target.error() != QFileDevice::NoError)
        return Extraction::Failed;
    if (result == Extraction::Done && entry.modified.isValid())
        target.setFileTime(entry.modified, QFileDevice::FileModificationTime);
    return result;
}

Extraction extractAll(const JobContext &context, zip_t *zip, const QString &into)
{
    const std::optional<QList<Entry>> entries = listEntries(zip);
    if (!entries)
        return Extraction::Unsafe;
    qint64 total = 0;
    for (const Entry &entry : *entries) {
        if (entry.encrypted && !context.password)
            return Extraction::PasswordFailed;
        total += entry.size;
    }
    qint64 done = 0;
    const auto advance = [&](qint64 bytes) {
        done += bytes;
        return context.progress(int(double(done) / double(std::max<qint64>(total, 1)) * 85) + 15);
    };
    const QDir folder(into);
    for (const Entry &entry : *entries) {
        const QString path = folder.filePath(entry.name);
        if (entry.name.endsWith(QLatin1Char('/'))) {
            if (!folder.mkpath(entry.name))
                return Extraction::Failed;
            continue;
        }
        if (!folder.mkpath(QFileInfo(path).path()))
            return Extraction::Failed;
        if (const Extraction step = extractEntry(zip, entry, path, advance);
            step != Extraction::Done)
            return step;
        if (!context.progress(int(double(done) / double(std::max<qint64>(total, 1)) * 85) + 15))
            return Extraction::Cancelled;
    }
    return Extraction::Done;
}

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    return !error;
}

// With RenameBeforeRestore off: each restored file replaces the data folder's one, after
// the overwrite question where one exists.
bool moveFilesOver(const JobContext &context, const QString &ready, const QString &data)
{
    const QDir from(ready);
    const QDir to(data);
    QDirIterator files(ready, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    bool ok = true;
    while (files.hasNext()) {
        const QString relative = from.relativeFilePath(files.next());
        const QString target = to.filePath(relative);
        if (QFileInfo::exists(target) && !confirmOverwrite(context, target, true))
            continue;
        ok = to.mkpath(QFileInfo(target).path()) && replaceFile(files.filePath(), target) && ok;
    }
    return ok;
}

JobOutcome moveIn(const JobContext &context, const QString &ready)
{
    const BackupSettings &settings = context.settings;
    const QString data = folderPath(settings.BaseDirectory);
    if (settings.RenameBeforeRestore) {
        QString setAside;
        if (!renameToFreeSuffix(data, &setAside)) {
            QDir(ready).removeRecursively();
            return JobOutcome::failed(settings.texts.RenameDirectoryErrorMess);
        }
        if (!QDir().rename(ready, data)) {
            if (!setAside.isEmpty())
                QDir().rename(setAside, data);
            QDir(ready).removeRecursively();
            return JobOutcome::failed(settings.texts.RenameDirectoryErrorMess);
        }
        return JobOutcome::done();
    }
    if (!QDir().mkpath(data)) {
        QDir(ready).removeRecursively();
        return JobOutcome::failed(settings.texts.CreateDirectoryErrorMess);
    }
    const bool moved = moveFilesOver(context, ready, data);
    QDir(ready).removeRecursively();
    return moved ? JobOutcome::done() : JobOutcome::failed(settings.texts.ArchiveReadError);
}

JobOutcome extractBeside(const JobContext &context, zip_t *zip)
{
    const BackupTexts &texts = context.settings.texts;
    const QString data = folderPath(context.settings.BaseDirectory);
    const QString part = partFolder(data);
    QDir(part).removeRecursively();
    QDir(readyFolder(data)).removeRecursively();
    if (!QDir().mkpath(part))
        return JobOutcome::failed(texts.CreateDirectoryErrorMess);
    const Extraction extraction = extractAll(context, zip, part);
    if (extraction != Extraction::Done)
        QDir(part).removeRecursively();
    switch (extraction) {
    case Extraction::Done:
        break;
    case Extraction::Cancelled:
        return JobOutcome::cancelled();
    case Extraction::PasswordFailed:
        return JobOutcome::passwordFailed(texts.PasswordError);
    case Extraction::Unsafe:
    case Extraction::Failed:
        return JobOutcome::failed(texts.ArchiveReadError);
    }
    // The rename marks the extraction complete for finishInterruptedRestore.
    if (!QDir().rename(part, readyFolder(data))) {
        QDir(part).removeRecursively();
        return JobOutcome::failed(texts.ArchiveReadError);
    }
    return moveIn(context, readyFolder(data));
}

} // namespace

JobOutcome runRestore(const JobContext &context)
{
    const BackupSettings &settings = context.settings;
    const BackupTexts &texts = settings.texts;
    if (!waitForDisk(context))
        return JobOutcome::stopped();
    if (settings.RenameBeforeRestore && isRootFolder(settings.BaseDirectory))
        return JobOutcome::failed(texts.CannotRenameRootDirectory);
    if (!QFileInfo(context.archivePath).isFile())
        return JobOutcome::failed(texts.BackupNotFound);

    context.progress(0);
    QTemporaryDir work;
    if (!work.isValid())
        return JobOutcome::failed(texts.ArchiveReadError);
    const QString joined = work.filePath(QStringLiteral("joined.zip"));
    QString path = context.archivePath;
    switch (joinVolumes(context.archivePath, joined)) {
    case JoinEnd::NotSplit:
        break;
    case JoinEnd::Joined:
        path = joined;
        break;
    case JoinEnd::Failed:
        return JobOutcome::failed(texts.ArchiveReadError);
    }
    int error = 0;
    OpenArchive archive{zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS,
                                 &error)};
    if (!archive.zip)
        return JobOutcome::failed(texts.ArchiveReadError);
    if (context.password)
        zip_set_default_password(archive.zip, context.password->toUtf8().constData());
    if (!context.progress(15))
        return JobOutcome::cancelled();
    return extractBeside(context, archive.zip);
}

} // namespace tolvane::backup
