#include "platform/core/Messages.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/ui/TSchedDayView.h"

namespace tolvane::scheduler {

// Dragging sessions: within the view, or onto another day view of the same window, whose
// store takes them.

void TSchedDayView::DragStarted()
{
    m_dropTarget = this;
    m_dragCursor = cursor().shape();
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
            return view->Server() && !view->ReadOnly() ? view : nullptr;
    return nullptr;
}

void TSchedDayView::UpdateDrag(const QPoint &point)
{
    SetDragPoint(point);
    if (!Drag())
        return;
    TSchedDayView *target = DropTargetAt(point);
    if (target != m_dropTarget) {
        if (m_dropTarget && m_dropTarget != this)
            m_dropTarget->ShowForeignDrag(nullptr, {});
        m_dropTarget = target;
        update();
    }
    if (target && target != this) {
        target->ShowForeignDrag(&*Drag(), target->mapFrom(window(), mapTo(window(), point)));
        return;
    }
    const SchedHitRecord hit = m_layout.hitTest(point);
    if (!target || hit.column < 0 || !hit.dateTime.isValid())
        return;
    Drag()->moveTo(hit.dateTime);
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
    if (!Drag())
        return;
    const bool copy = ctrl && Drag()->mode() == dmMove && m_dropTarget;
    setCursor(copy ? Qt::DragCopyCursor : m_dragCursor);
}

void TSchedDayView::DropDrag(bool copy)
{
    const ItemDrag drag = *Drag();
    TSchedDayView *target = m_dropTarget;
    EndDrag();
    if (target)
        target->DropHere(drag, copy, FocusedItem());
}

// Sessions of another store are copied into this view's store; those of its own are moved.
void TSchedDayView::DropHere(const ItemDrag &drag, bool copy, TSchedItem *dragged)
{
    if (!Server())
        return;
    const Result<TSchedItem *> selected = drag.drop(*Server(), copy, dragged);
    if (!selected) {
        // Nothing moved: the sessions show where they are stored.
        update();
        showFailure(notSaved(QStringLiteral("The session"), selected.failure()));
        return;
    }
    if (*selected && Server()->Contains(*selected))
        SelectItem(*selected);
    if (drag.mode() == dmMove)
        ScrollToSlot(m_layout.slotOf(drag.landing().first().start.time()));
}

void TSchedDayView::DragEnding()
{
    if (m_dropTarget && m_dropTarget != this)
        m_dropTarget->ShowForeignDrag(nullptr, {});
    m_dropTarget = nullptr;
    setCursor(m_dragCursor);
}

void TSchedDayView::DragScrollTick()
{
    if (!Drag() || m_dropTarget != this)
        return;
    if (DragPoint().y() < m_layout.slotTop())
        ScrollLines(-1);
    else if (DragPoint().y() >= height() - m_layout.headerHeight())
        ScrollLines(1);
    else
        return;
    UpdateDrag(DragPoint());
}

} // namespace tolvane::scheduler
