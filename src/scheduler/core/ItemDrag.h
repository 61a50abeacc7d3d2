#pragma once

#include "scheduler/core/DragRules.h"
#include "storage/core/Result.h"

#include <QList>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// Sessions being dragged: where they would land follows the mouse, and the drop writes it to
// the store. The first item is the one taken by the mouse; its start is the drag's origin.
class ItemDrag
{
public:
    ItemDrag(TSchedDragMode mode, const QList<TSchedItem *> &items);

    TSchedDragMode mode() const { return m_mode; }
    // The mouse is over `underMouse`: a slot's start, or the day of a column.
    void moveTo(const QDateTime &underMouse);
    const QList<TimeRange> &landing() const { return m_landing; }

    // As one unit of work of the store, all or nothing: a move with `copy` (or an item the
    // store does not hold) adds a single session at each landing place, anything else moves
    // or resizes the item itself, both times in one write. Returns what takes the place of
    // `selected`: its copy, or itself; or why nothing was stored.
    Result<TSchedItem *> drop(TSchedServer &server, bool copy, TSchedItem *selected) const;

private:
    TSchedDragMode m_mode;
    QList<TSchedItem *> m_items;
    QList<TimeRange> m_landing;
};

} // namespace tolvane::scheduler
