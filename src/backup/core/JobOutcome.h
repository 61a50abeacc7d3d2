#pragma once

#include <QString>

namespace tolvane::backup {

// How a backup or a restore ended, with the text to show when it failed. The tool's own
// small result type: a job has no value to give, only its end and its message.
struct JobOutcome
{
    enum class End
    {
        Completed,
        Failed,     // `message` says why; nothing was changed
        Stopped,    // the user said no (no disk, no overwrite); nothing to show
        Cancelled,  // a cancel during the work; the tool shows Abort
        PasswordFailed, // the archive needs a password not given or wrong; the tool closes
        DiskRefused // Cancel at a next-disk request; the tool closes without a message
    };

    End end = End::Completed;
    QString message;

    static JobOutcome done() { return {}; }
    static JobOutcome failed(QString text) { return {End::Failed, std::move(text)}; }
    static JobOutcome stopped() { return {End::Stopped, {}}; }
    static JobOutcome cancelled() { return {End::Cancelled, {}}; }
    static JobOutcome passwordFailed(QString text) { return {End::PasswordFailed, std::move(text)}; }
    static JobOutcome diskRefused() { return {End::DiskRefused, {}}; }
};

} // namespace tolvane::backup
