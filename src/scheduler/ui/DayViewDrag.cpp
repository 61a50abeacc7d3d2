#include "scheduler/ui/TSchedDayView.h"

namespace tolvane::scheduler {

// Dragging sessions: within the view, or onto another day view of the same window, whose
// store takes them.

void TSchedDayView::StartDrag()
{
    EndInplaceEdit(false);
    m_editTimer.stop();
    if (!m_server || m_drag)
        return;
    QList<TSchedItem *> items = {m_selectedItem};
    for (TSchedItem *item : std::as_const(m_layout.selectedItems()))
        if (item != m_selectedItem)
            items.append(item);
    m_drag.emplace(m_dragMode, items);
    m_dropTarget = this;
    m_dragCursor = cursor().shape();
    if (m_options & soDragScroll)
        m_dragScrollTimer.start();
}

// The view under a point of this view's window that would take a drop: this one, or another
// day view with a store that may be changed.
TSchedDayView *TSchedDayView::DropTargetAt(const QPoint &point) const
{
    if (rect().contains(point))
        return const_cast<TSchedDayView *>(this);
    QWidget *top = window();
    for (QWidget *under = top->childAt(mapTo(top, point)); under; under = under->parentWidget())
        if (auto *view = qobject_cast<TSchedDayView *>(under))
            return view->m_server && !view->m_readOnly ? view : nullptr;
    return nullptr;
}

void TSchedDayView::UpdateDrag(const QPoint &point)
{
    m_dragPoint = point;
    if (!m_drag)
        return;
    TSchedDayView *target = DropTargetAt(point);
    if (target != m_dropTarget) {
        if (m_dropTarget && m_dropTarget != this)
            m_dropTarget->ShowForeignDrag(nullptr, {});
        m_dropTarget = target;
        update();
    }
    if (target && target != this) {
        target->ShowForeignDrag(&*m_drag, target->mapFrom(window(), mapTo(window(), point)));
        return;
    }
    const SchedHitRecord hit = m_layout.hitTest(point);
    if (!target || hit.column < 0 || !hit.dateTime.isValid())
        return;
    m_drag->moveTo(hit.dateTime);
    update();
}

// Another view's drag is over this one: where its items would land follows this view's slots.
void TSchedDayView::ShowForeignDrag(ItemDrag *drag, const QPoint &point)
{
    m_foreignDrag = drag;
    if (drag) {
        const SchedHitRecord hit = m_layout.hitTest(point);
        if (hit.column >= 0 && hit.dateTime.isValid())
            drag->moveTo(hit.dateTime);
    }
    update();
}

// Held over a view that takes the drop, Ctrl turns a move into a copy, and the cursor says so.
void TSchedDayView::UpdateDragCursor(bool ctrl)
{
    if (!m_drag)
        return;
    const bool copy = ctrl && m_drag->mode() == dmMove && m_dropTarget;
    setCursor(copy ? Qt::DragCopyCursor : m_dragCursor);
}

void TSchedDayView::DropDrag(bool copy)
{
    const ItemDrag drag = *m_drag;
    TSchedDayView *target = m_dropTarget;
    EndDrag();
    if (target)
        target->DropHere(drag, copy, m_selectedItem);
}

// Sessions of another store are copied into this view's store; those of its own are moved.
void TSchedDayView::DropHere(const ItemDrag &drag, bool copy, TSchedItem *dragged)
{
    if (!m_server)
        return;
    TSchedItem *selected = drag.drop(*m_server, copy, dragged);
    if (selected && m_server->Contains(selected))
        SelectItem(selected);
    if (drag.mode() == dmMove)
        ScrollToSlot(m_layout.slotOf(drag.landing().first().start.time()));
}

void TSchedDayView::EndDrag()
{
    m_dragScrollTimer.stop();
    m_dragMode = dmNone;
    if (!m_drag)
        return;
    if (m_dropTarget && m_dropTarget != this)
        m_dropTarget->ShowForeignDrag(nullptr, {});
    m_dropTarget = nullptr;
    m_drag.reset();
    setCursor(m_dragCursor);
    update();
}

void TSchedDayView::DragScrollTick()
{
    if (!m_drag || m_dropTarget != this)
        return;
    if (m_dragPoint.y() < m_layout.slotTop())
        ScrollLines(-1);
    else if (m_dragPoint.y() >= height() - m_layout.headerHeight())
        ScrollLines(1);
    else
        return;
    UpdateDrag(m_dragPoint);
}

} // namespace tolvane::scheduler
