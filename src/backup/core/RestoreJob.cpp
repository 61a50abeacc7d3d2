#include "backup/core/RestoreJob.h"

#include "backup/core/DataFolder.h"
#include "backup/core/EntryName.h"
#include "backup/core/ExtendedTime.h"
#include "backup/core/FileMasks.h"
#include "backup/core/JobContext.h"
#include "backup/core/NativePath.h"
#include "backup/core/RestoreFolders.h"
#include "backup/core/SplitVolumes.h"
#include "backup/core/WithDetail.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace tolvane::backup {

namespace {

namespace fs = std::filesystem;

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
    TooLarge,
};

struct Entry
{
    zip_uint64_t index;
    QByteArray name; // as stored: the bytes the file gets as its name
    qint64 size;     // as the archive states it
    bool encrypted;
    time_t modified;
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
        // The name's bytes as stored, not converted from the old PC code page: Info-ZIP on
        // this system stores a file's name as its bytes.
        if (zip_stat_index(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW, &stat) != 0 || !stat.name)
            return std::nullopt;
        const QByteArray name(stat.name);
        if (!isSafeEntryName(QString::fromUtf8(name)) || isLink(zip, zip_uint64_t(i)))
            return std::nullopt;
        entries.append({zip_uint64_t(i), name, qint64(stat.size),
                        stat.encryption_method != ZIP_EM_NONE,
                        extendedTime(zip, zip_uint64_t(i)).value_or(stat.mtime)});
    }
    return entries;
}

// A database journal (-wal, -shm, -journal) whose database the archive does not hold: laid
// beside the folder's own database, it would be played into it.
std::optional<QByteArray> journalWithoutDatabase(const QList<Entry> &entries)
{
    QSet<QByteArray> names;
    for (const Entry &entry : entries)
        names.insert(entry.name);
    for (const Entry &entry : entries) {
        for (const char *journal : {"-wal", "-shm", "-journal"}) {
            if (entry.name.endsWith(journal) &&
                !names.contains(entry.name.chopped(qsizetype(std::strlen(journal)))))
                return entry.name;
        }
    }
    return std::nullopt;
}

bool passwordProblem(int code)
{
    return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD;
}

QString systemWords()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

Failure entryFailure(const Entry &entry, const QString &reason)
{
    return Failure::message(QStringLiteral("%1 (%2)").arg(QFile::decodeName(entry.name), reason));
}

Result<> writeAll(int file, const char *bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size_t(size));
        if (written <= 0)
            return Failure::message(written < 0 ? systemWords()
                                                : QStringLiteral("nothing was written"));
        bytes += written;
        size -= written;
    }
    return {};
}

// Copies one entry's bytes out; a failure names the entry and says why.
Result<Extraction> extractEntry(zip_t *zip, const Entry &entry, const fs::path &path,
                                const std::function<bool(qint64)> &advance)
{
    zip_file_t *source = zip_fopen_index(zip, entry.index, 0);
    if (!source) {
        if (passwordProblem(zip_error_code_zip(zip_get_error(zip))))
            return Extraction::PasswordFailed;
        return entryFailure(entry, QString::fromUtf8(zip_strerror(zip)));
    }
    const int target = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Result<Extraction> result = Extraction::Done;
    if (target < 0)
        result = entryFailure(entry, systemWords());
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 written = 0;
    while (result && *result == Extraction::Done) {
        const zip_int64_t read = zip_fread(source, buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0) {
            // The traditional encryption checks only one byte of the password; a wrong one
            // that passes shows as data that does not inflate or whose checksum is wrong.
            const int code = zip_error_code_zip(zip_file_get_error(source));
            if (passwordProblem(code) || entry.encrypted)
                result = Extraction::PasswordFailed;
            else
                result = entryFailure(entry, QString::fromUtf8(zip_file_strerror(source)));
        } else if (read == 0) {
            break;
        } else if ((written += read) > entry.size) {
            // More than the archive states: the free space was checked against that.
            result = entryFailure(entry, QStringLiteral("more bytes than the archive states"));
        } else if (const Result<> out = writeAll(target, buffer.constData(), read); !out) {
            result = entryFailure(entry, out.failure().text());
        } else if (!advance(read)) {
            result = Extraction::Cancelled;
        }
    }
    zip_fclose(source);
    if (target >= 0) {
        const bool extracted = result && *result == Extraction::Done;
        // The time is set while the file is open: set on a closed file it is lost.
        const timespec times[2] = {{entry.modified, 0}, {entry.modified, 0}};
        if (extracted && ::futimens(target, times) != 0)
            result = entryFailure(entry, systemWords());
        if (::close(target) != 0 && extracted)
            result = entryFailure(entry, systemWords());
    }
    return result;
}

// The stated sizes against the free space of the disk the folder is made on, so that an
// archive that unpacks to more than fits is refused before anything is written.
bool fits(const QList<Entry> &entries, const QString &into)
{
    qint64 total = 0;
    for (const Entry &entry : entries)
        total += entry.size;
    const QStorageInfo disk(into);
    return disk.isValid() && total <= disk.bytesAvailable();
}

Result<Extraction> extractAll(const JobContext &context, zip_t *zip, const QList<Entry> &entries,
                              const QString &into)
{
    qint64 total = 0;
    for (const Entry &entry : entries) {
        if (entry.encrypted && !context.password)
            return Extraction::PasswordFailed;
        total += entry.size;
    }
    if (!fits(entries, into))
        return Extraction::TooLarge;
    qint64 done = 0;
    const auto gauge = [&] {
        return context.progress(int(double(done) / double(std::max<qint64>(total, 1)) * 85) + 15);
    };
    const auto advance = [&](qint64 bytes) {
        done += bytes;
        return gauge();
    };
    const fs::path folder = nativePath(into);
    for (const Entry &entry : entries) {
        const fs::path path = folder / nativePath(entry.name);
        std::error_code error;
        fs::create_directories(entry.name.endsWith('/') ? path : path.parent_path(), error);
        if (error)
            return entryFailure(entry, QString::fromLocal8Bit(error.message()));
        if (entry.name.endsWith('/'))
            continue;
        if (const Result<Extraction> step = extractEntry(zip, entry, path, advance);
            !step || *step != Extraction::Done)
            return step;
        if (!gauge())
            return Extraction::Cancelled;
    }
    return Extraction::Done;
}

// With RenameBeforeRestore off, the overwrite question comes for each restored file that
// would replace one of the data folder; a file the user keeps is dropped from the ready one
// before anything moves.
void askBeforeEachOverwrite(const JobContext &context, const QString &ready, const QString &data)
{
    const fs::path from = nativePath(ready);
    const fs::path to = nativePath(data);
    for (const QByteArray &name : listFiles(QFile::encodeName(ready), true)) {
        std::error_code error;
        if (!fs::exists(to / nativePath(name), error))
            continue;
        const QString shown = data + QLatin1Char('/') + QString::fromUtf8(name);
        if (!confirmOverwrite(context, shown, true))
            fs::remove(from / nativePath(name), error);
    }
}

JobResult moveIn(const JobContext &context, const QString &ready)
{
    const BackupSettings &settings = context.settings;
    const QString data = folderPath(settings.BaseDirectory);
    if (settings.RenameBeforeRestore) {
        const Result<QString> renamed = renameToFreeSuffix(data);
        if (!renamed) {
            removeTree(nativePath(ready));
            return Failure::message(
                withDetail(settings.texts.RenameDirectoryErrorMess, renamed.failure().text()));
        }
        if (const Result<> movedIn = renamePath(nativePath(ready), nativePath(data)); !movedIn) {
            removeTree(nativePath(ready));
            // The old folder goes back; where it cannot, the user is told where it is.
            if (!renamed->isEmpty() && !QDir().rename(*renamed, data))
                return Failure::message(
                    withDetail(settings.texts.RenameDirectoryErrorMess, *renamed));
            return Failure::message(
                withDetail(settings.texts.RenameDirectoryErrorMess, movedIn.failure().text()));
        }
        return JobEnd::Completed;
    }
    if (!QDir().mkpath(data)) {
        removeTree(nativePath(ready));
        return Failure::message(withDetail(settings.texts.CreateDirectoryErrorMess, data));
    }
    askBeforeEachOverwrite(context, ready, data);
    if (const Result<> replaced = replaceFiles(settings.BaseDirectory); !replaced)
        return Failure::message(
            withDetail(settings.texts.FileMoveError, replaced.failure().text()));
    return JobEnd::Completed;
}

JobResult extractBeside(const JobContext &context, zip_t *zip)
{
    const BackupTexts &texts = context.settings.texts;
    const std::optional<QList<Entry>> entries = listEntries(zip);
    if (!entries)
        return Failure::message(texts.ArchiveReadError);
    if (const std::optional<QByteArray> journal = journalWithoutDatabase(*entries))
        return Failure::message(
            withDetail(texts.JournalWithoutDatabase, QString::fromUtf8(*journal)));
    const QString data = folderPath(context.settings.BaseDirectory);
    const QString part = partFolder(data);
    removeTree(nativePath(part));
    removeTree(nativePath(readyFolder(data)));
    if (!QDir().mkpath(part))
        return Failure::message(withDetail(texts.WorkFolderError, part));
    const Result<Extraction> extraction = extractAll(context, zip, *entries, part);
    if (!extraction || *extraction != Extraction::Done)
        removeTree(nativePath(part));
    if (!extraction)
        return Failure::message(withDetail(texts.ArchiveReadError, extraction.failure().text()));
    switch (*extraction) {
    case Extraction::Done:
        break;
    case Extraction::Cancelled:
        return JobEnd::Cancelled;
    case Extraction::PasswordFailed:
        return JobEnd::PasswordRefused;
    case Extraction::TooLarge:
        return Failure::message(texts.RestoreTooLarge);
    }
    // The rename marks the extraction complete for finishInterruptedRestore.
    if (const Result<> ready = renamePath(nativePath(part), nativePath(readyFolder(data)));
        !ready) {
        removeTree(nativePath(part));
        return Failure::message(withDetail(texts.ArchiveReadError, ready.failure().text()));
    }
    return moveIn(context, readyFolder(data));
}

JobResult restoreFrom(const JobContext &context, const QString &path)
{
    int error = 0;
    OpenArchive archive{
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!archive.zip)
        return Failure::message(context.settings.texts.ArchiveReadError);
    if (context.password)
        zip_set_default_password(archive.zip, context.password->toUtf8().constData());
    if (!context.progress(15))
        return JobEnd::Cancelled;
    return extractBeside(context, archive.zip);
}

} // namespace

JobResult runRestore(const JobContext &context)
{
    const BackupSettings &settings = context.settings;
    const BackupTexts &texts = settings.texts;
    if (!waitForDisk(context))
        return JobEnd::Stopped;
    if (settings.RenameBeforeRestore && isRootFolder(settings.BaseDirectory))
        return Failure::message(texts.CannotRenameRootDirectory);
    if (!QFileInfo(context.archivePath).isFile())
        return Failure::message(texts.BackupNotFound);

    context.progress(0);
    // Beside the data folder, where the next start removes it should the tool be killed.
    const QString joined = joinedArchive(settings.BaseDirectory);
    const Result<JoinEnd> join = joinVolumes(context.archivePath, joined);
    if (!join) {
        QFile::remove(joined);
        return Failure::message(withDetail(texts.ArchiveReadError, join.failure().text()));
    }
    const QString path = *join == JoinEnd::Joined ? joined : context.archivePath;
    const JobResult result = restoreFrom(context, path);
    QFile::remove(joined);
    return result;
}

} // namespace tolvane::backup
