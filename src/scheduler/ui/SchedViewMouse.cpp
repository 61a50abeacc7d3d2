#include "scheduler/ui/TCustomSchedView.h"

#include <QMouseEvent>

namespace tolvane::scheduler {

// The mouse as every view takes it: a press on a session selects it and may start a drag or,
// on a session already selected, the caption editor; the release drops what was dragged.

void TCustomSchedView::PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                                 Qt::KeyboardModifiers mods, Qt::MouseButton button,
                                 bool wasSelected)
{
    if ((mods & Qt::ControlModifier) && m_selectedItems.contains(item)) {
        SetItemSelected(item, false);
        return;
    }
    SetItemSelected(item, true);
    if (button != Qt::LeftButton || !CanItemChange(item) ||
        (mods & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    m_dragMode = mode;
    m_movesSincePress = 0;
    if (EditRect(item).contains(point) && (wasSelected || (m_options & soInstantEdit)))
        m_editTimer.start();
}

bool TCustomSchedView::StartDragOnMove()
{
    if (m_drag || m_dragMode == dmNone || !m_focusedItem || ++m_movesSincePress < 2)
        return false;
    StartDrag();
    return true;
}

// The focused session leads the drag; the other selected ones follow it.
void TCustomSchedView::StartDrag()
{
    EndInplaceEdit(false);
    m_editTimer.stop();
    if (!m_server || m_drag || !m_focusedItem)
        return;
    QList<TSchedItem *> items = {m_focusedItem};
    for (TSchedItem *item : std::as_const(m_selectedItems))
        if (item != m_focusedItem)
            items.append(item);
    m_drag.emplace(m_dragMode, items);
    DragStarted();
    if (m_options & soDragScroll)
        m_dragScrollTimer.start();
}

void TCustomSchedView::EndDrag()
{
    m_dragScrollTimer.stop();
    m_dragMode = dmNone;
    if (!m_drag)
        return;
    DragEnding();
    m_drag.reset();
    update();
}

void TCustomSchedView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag)
        DropDrag(event->modifiers() & Qt::ControlModifier);
    m_tracking = false;
    m_dragMode = dmNone;
    if (std::exchange(m_editOnRelease, false) && m_focusedItem)
        ShowInplaceEditor(m_focusedItem);
}

} // namespace tolvane::scheduler
