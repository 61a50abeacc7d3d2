/*
 * Puts a job's two questions to the user, each skipped when the medium or the settings already
 * decide it.
 */
#include "backup/core/JobContext.h"

#include "backup/core/Medium.h"
#include "platform/core/Messages.h"

namespace tolvane::backup {

bool waitForDisk(const JobContext &context)
{
    if (!context.medium.isRemovable())
        return true;
    // The medium is looked at again after each OK, so OK with no disk in brings the question back;
    // Cancel is the way out without a disk.
    while (!context.medium.isPresent()) {
        if (!messages().confirmOkCancel(context.settings.texts.EnterFloppy, context.caption))
            return false;
    }
    return true;
}

bool confirmOverwrite(const JobContext &context, const QString &fileName, bool preset)
{
    const BackupSettings &settings = context.settings;
    if (settings.Automate || !settings.FileOverwriteCheck)
        return preset;
    return messages().confirm(settings.texts.ConfirmOverwrite + QStringLiteral(": ") + fileName,
                              preset ? Answer::Yes : Answer::No,
                              settings.texts.ConfirmationCaption, MessageKind::Question);
}

} // namespace tolvane::backup
