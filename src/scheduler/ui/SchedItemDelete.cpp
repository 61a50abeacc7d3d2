#include "scheduler/ui/SchedItemDelete.h"

#include "platform/core/Messages.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/TSchedServer.h"

namespace tolvane::scheduler {

Result<> deleteSchedItem(TSchedServer &server, TSchedItem *item)
{
    if (!server.Contains(item))
        return {};
    if (item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence &&
        askYesNo(QStringLiteral("Delete all reccurences ?")))
        return server.DeleteSeries(item);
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
            break;
        }
    }
    server.EndUpdate();
}

} // namespace tolvane::scheduler
