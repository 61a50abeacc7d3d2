#include "scheduler/ui/SchedItemDelete.h"

#include "platform/core/Messages.h"
#include "scheduler/core/TSchedServer.h"

namespace tolvane::scheduler {

void deleteSchedItem(TSchedServer &server, TSchedItem *item)
{
    if (!server.Contains(item))
        return;
    if (item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence &&
        askYesNo(QStringLiteral("Delete all reccurences ?")))
        server.DeleteSeries(item);
    else
        server.FreeItem(item);
}

void deleteSchedItems(TSchedServer &server, const QList<TSchedItem *> &items)
{
    server.BeginUpdate();
    for (TSchedItem *item : items)
        if (server.Contains(item) && server.CanDeleteItem(item))
            deleteSchedItem(server, item);
    server.EndUpdate();
}

} // namespace tolvane::scheduler
