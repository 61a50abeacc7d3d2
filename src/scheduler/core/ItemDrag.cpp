#include "scheduler/core/ItemDrag.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"

namespace tolvane::scheduler {

ItemDrag::ItemDrag(TSchedDragMode mode, const QList<TSchedItem *> &items)
    : m_mode(mode), m_items(items)
{
    for (const TSchedItem *item : items)
        m_landing.append({item->Start(), item->Finish()});
}

void ItemDrag::moveTo(const QDateTime &underMouse)
{
    const qint64 delta = secondsBetween(m_items.first()->Start(), underMouse);
    for (int i = 0; i < m_items.size(); ++i)
        m_landing[i] =
            draggedTimes(m_mode, {m_items.at(i)->Start(), m_items.at(i)->Finish()}, delta);
}

TSchedItem *ItemDrag::drop(TSchedServer &server, bool copy, TSchedItem *selected) const
{
    server.BeginUpdate();
    for (int i = 0; i < m_items.size(); ++i) {
        TSchedItem *item = m_items.at(i);
        const TimeRange &times = m_landing.at(i);
        if ((m_mode == dmMove && copy) || !server.Contains(item)) {
            // A copy is a session of its own: it joins no series, so deleting the series it
            // was copied from never takes it along.
            auto *added = new TSchedItem;
            added->Assign(*item);
            added->SetId(0);
            added->SetRecurInfo(TSchedItemRecurInfo::riNoRecurrence);
            added->SetStart(times.start);
            added->SetFinish(times.finish);
            if (!server.AddItem(added))
                continue;
            if (item == selected)
                selected = added;
            continue;
        }
        item->SetStart(times.start);
        item->SetFinish(times.finish);
    }
    server.EndUpdate();
    return selected;
}

} // namespace tolvane::scheduler
