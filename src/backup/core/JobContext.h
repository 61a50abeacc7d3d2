#pragma once

#include "backup/core/BackupSettings.h"

#include <QString>
#include <functional>
#include <optional>

namespace tolvane::backup {

class Medium;

// What a backup or a restore works with: the settings, the archive's path from the path
// box, the password of the command line, the window caption its messages carry, the medium
// the archive is on and the gauge.
struct JobContext
{
    const BackupSettings &settings;
    QString archivePath;
    std::optional<QString> password;
    QString caption;
    Medium &medium;
    // Sets the gauge (0 to 100) and lets the window answer; false when a cancel was asked.
    std::function<bool(int gauge)> progress;
};

// The start of both jobs: while a removable medium has no disk in, asks EnterFloppy; false
// when the user cancels.
[[nodiscard]] bool waitForDisk(const JobContext &context);

// The overwrite question ConfirmOverwrite + ": " + the file's name, asked only in a run
// that is not automated and with FileOverwriteCheck on; otherwise the answer is `preset`.
[[nodiscard]] bool confirmOverwrite(const JobContext &context, const QString &fileName,
                                    bool preset);

} // namespace tolvane::backup
