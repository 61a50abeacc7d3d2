#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::backup {

struct CommandLine
{
    bool restore = false;
    // Kept only in memory: the tool never shows, logs or stores it.
    std::optional<QString> password;
};

// "R", "-R" or "/R" in any case asks for a restore; a parameter holding "P=" (any case)
// gives the password after it with its letters as typed, the last one winning (an empty one
// meaning no password). Other
// parameters are ignored. The program's own name is not among the parameters.
CommandLine parseCommandLine(const QStringList &parameters);

} // namespace tolvane::backup
