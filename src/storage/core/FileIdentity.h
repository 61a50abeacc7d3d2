#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

namespace tolvane {

// Which file stands at a path: a file put in its place later (a repair or a restore renames
// another file there) is told apart however alike the two are.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    // nullopt when nothing can be found at the path.
    static std::optional<FileIdentity> of(const QString &path);
    bool operator==(const FileIdentity &) const = default;
};

} // namespace tolvane
