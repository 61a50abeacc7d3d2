#pragma once

#include <QByteArray>
#include <functional>

struct zip;
struct zip_source;

namespace tolvane::backup {

// The bytes of a file (named by its path's bytes) as libzip reads them while it writes the
// archive, telling `advance` how many were read after each piece. libzip itself reports
// progress only between files, so that one large database would hold the gauge still and
// a cancel unanswered until its end. False from `advance` stops the writing: the read fails
// as cancelled. The file's size and modification time go into the archive as they are on
// disk. Null when the file cannot be examined.
zip_source *reportingSource(zip *archive, const QByteArray &path,
                            std::function<bool(qint64 bytes)> advance);

} // namespace tolvane::backup
