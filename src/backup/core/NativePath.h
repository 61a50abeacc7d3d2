#pragma once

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

// Removes a folder and everything in it, whatever the names; false when something stayed.
inline bool removeTree(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return !error;
}

// Renames a file or folder; false when it did not move.
inline bool renamePath(const std::filesystem::path &from, const std::filesystem::path &to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

} // namespace tolvane::backup
