/*
 * Feeds one file to libzip through a callback that reports each piece read. reportingSource
 * examines the file and fills a FileState, which libzip passes back with every command: the file
 * is opened, read and closed on request, a failure is kept in the state's error for a later
 * ZIP_SOURCE_ERROR, and ZIP_SOURCE_FREE ends the state's life.
 */
#include "backup/core/ReportingSource.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace tolvane::backup {

namespace {

struct FileState
{
    QByteArray path;
    std::function<bool(qint64)> advance;
    // Size and time are taken once, before any reading, and ZIP_SOURCE_STAT hands out these
    // values.
    qint64 size = 0;
    time_t modified = 0;
    int file = -1;
    zip_error_t error;
};

zip_int64_t fail(FileState &state, int code, int system)
{
    zip_error_set(&state.error, code, system);
    return -1;
}

zip_int64_t sourceCommand(void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto &state = *static_cast<FileState *>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        state.file = ::open(state.path.constData(), O_RDONLY | O_CLOEXEC);
        return state.file < 0 ? fail(state, ZIP_ER_OPEN, errno) : 0;
    case ZIP_SOURCE_READ: {
        const ssize_t read = ::read(state.file, data, length);
        if (read < 0)
            return fail(state, ZIP_ER_READ, errno);
        // A read of 0 bytes is the end of the file and is not reported.
        if (read > 0 && !state.advance(read))
            return fail(state, ZIP_ER_CANCELLED, 0);
        return read;
    }
    case ZIP_SOURCE_CLOSE:
        ::close(state.file);
        // Marks the file closed, so that ZIP_SOURCE_FREE does not close the same descriptor number
        // again.
        state.file = -1;
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = zip_uint64_t(state.size);
        stat->mtime = state.modified;
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state.error, data, length);
    case ZIP_SOURCE_FREE:
        if (state.file >= 0)
            ::close(state.file);
        zip_error_fini(&state.error);
        delete &state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        return fail(state, ZIP_ER_OPNOTSUPP, 0);
    }
}

} // namespace

zip_source *reportingSource(zip *archive, const QByteArray &path,
                            std::function<bool(qint64 bytes)> advance)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return nullptr;
    auto *state = new FileState{path, std::move(advance), qint64(info.st_size), info.st_mtime,
                                -1, {}};
    zip_error_init(&state->error);
    zip_source *source = zip_source_function(archive, sourceCommand, state);
    // Without a source libzip never sends ZIP_SOURCE_FREE, so the state is released here; after
    // success that command deletes it.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}

} // namespace tolvane::backup
