/*
 * Keeps the landing times of a group of dragged items in step with the mouse, then turns them into
 * a single store call on the drop. The landing list runs parallel to the item list, index by
 * index. Each mouse move works from the items' own times, which it leaves alone, so successive
 * moves do not add up.
 */
#include "scheduler/core/ItemDrag.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"

#include <memory>
#include <vector>

namespace tolvane::scheduler {

ItemDrag::ItemDrag(TSchedDragMode mode, const QList<TSchedItem *> &items)
    : m_mode(mode), m_items(items)
{
    for (const TSchedItem *item : items)
        m_landing.append({item->Start(), item->Finish()});
}

void ItemDrag::moveTo(const QDateTime &underMouse)
{
    // The first item's offset is applied to the whole group, which keeps their distances in a
    // move; the list must not be empty.
    const qint64 delta = secondsBetween(m_items.first()->Start(), underMouse);
    for (int i = 0; i < m_items.size(); ++i)
        m_landing[i] =
            draggedTimes(m_mode, {m_items.at(i)->Start(), m_items.at(i)->Finish()}, delta);
}

Result<TSchedItem *> ItemDrag::drop(TSchedServer &server, bool copy, TSchedItem *selected) const
{
    QList<TSchedItemChange> changes;
    std::vector<std::unique_ptr<TSchedItem>> added;
    int selectedCopy = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        TSchedItem *item = m_items.at(i);
        const TimeRange &times = m_landing.at(i);
        if ((m_mode == dmMove && copy) || !server.Contains(item)) {
            // A copy is a session of its own: it joins no series, so deleting the series it
            // was copied from never takes it along.
            auto copied = std::make_unique<TSchedItem>();
            copied->Assign(*item);
            copied->SetId(0);
            copied->SetRecurInfo(TSchedItemRecurInfo::riNoRecurrence);
            copied->SetStart(times.start);
            copied->SetFinish(times.finish);
            // Noted before the push, so it is the index the copy is about to get. The result of
            // Store is read at this same index, which relies on it listing the added items in the
            // order given.
            if (item == selected)
                selectedCopy = int(added.size());
            added.push_back(std::move(copied));
            continue;
        }
        TSchedItemRec moved = item->Rec();
        moved.Start = times.start;
        moved.Finish = times.finish;
        changes.append({item, moved});
    }
    const Result<QList<TSchedItem *>> made = server.Store(changes, std::move(added));
    if (!made)
        return made.failure();
    return selectedCopy >= 0 ? made->at(selectedCopy) : selected;
}

} // namespace tolvane::scheduler
