#pragma once

#include "storage/core/Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace tolvane::backup {

// A path as the bytes the file system holds. Qt's own folder walks skip names that are not
// valid in the locale's encoding and cannot name such a file; std::filesystem keeps bytes.
inline std::filesystem::path nativePath(const QByteArray &bytes)
{
    return std::filesystem::path(bytes.toStdString());
}

inline std::filesystem::path nativePath(const QString &path)
{
    return nativePath(QFile::encodeName(path));
}

inline QString shownPath(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// Removes a folder and everything in it, whatever the names: only for the tool's own copies
// (an extraction, a joined archive), never for a folder that may hold the only copy of a file.
inline void removeTree(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

// Renames a file or folder; the failure names both places and says why.
inline Result<> renamePath(const std::filesystem::path &from, const std::filesystem::path &to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return {};
    return Failure::message(
        QStringLiteral("%1 could not be moved to %2 (%3)")
            .arg(shownPath(from), shownPath(to), QString::fromLocal8Bit(error.message())));
}

} // namespace tolvane::backup
