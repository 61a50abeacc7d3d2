/*
 * Deletes one session, its whole series or a list of sessions through the server, which does the
 * storing. The list version calls the single one for each session and reports a failure itself,
 * while the single one hands it to its caller.
 */
#include "scheduler/ui/SchedItemDelete.h"

#include "platform/core/Messages.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/TSchedServer.h"

#include <QProgressDialog>

namespace tolvane::scheduler {

Result<> deleteSchedItem(TSchedServer &server, TSchedItem *item)
{
    // Must come before the item is dereferenced below.
    if (!server.Contains(item))
        return {};
    if (item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence &&
        askYesNo(QStringLiteral("Delete all reccurences ?"))) {
        // A long series shows its progress, and Cancel deletes nothing of it.
        QProgressDialog progress(QStringLiteral("Deleting the series..."),
                                 QStringLiteral("Cancel"), 0, 0);
        progress.setWindowTitle(QStringLiteral("Tolvane Scheduler"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(500);
        // The count is known only here, so the bar starts with the range 0 to 0. In a modal dialog
        // setValue also handles events, which lets a click on Cancel arrive.
        const Result<bool> deleted = server.DeleteSeries(item, [&progress](int done, int count) {
            progress.setMaximum(count);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
        return deleted.result();
    }
    return server.FreeItem(item);
}

void deleteSchedItems(TSchedServer &server, const QList<TSchedItem *> &items)
{
    server.BeginUpdate();
    for (TSchedItem *item : items) {
        if (!server.Contains(item) || !server.CanDeleteItem(item))
            continue;
        if (const Result<> deleted = deleteSchedItem(server, item); !deleted) {
            showFailure(notSaved(QStringLiteral("The deletion"), deleted.failure()));
            // Leaves the loop rather than the function, so that EndUpdate still closes the update.
            break;
        }
    }
    server.EndUpdate();
}

} // namespace tolvane::scheduler
