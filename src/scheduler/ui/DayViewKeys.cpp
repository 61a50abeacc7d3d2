/*
 * Turns key presses into changes of the slot selection, which runs from m_selAnchor, its fixed
 * end, to m_selEnd, the end that moves. An invalid m_selAnchor means no slots are selected, and
 * each handler deals with that case in its own way. Handlers return whether they used the key;
 * keyPressEvent passes the unused ones to the base class. Deleting takes two steps:
 * ItemsToDelete() gathers the sessions and DeleteItems() removes them.
 */
#include "scheduler/ui/SchedItemDelete.h"
#include "scheduler/ui/TSchedDayView.h"

#include <QKeyEvent>

namespace tolvane::scheduler {

// The day view's keys: moving and extending the selection, typing a new session, deleting the
// selected ones.

void TSchedDayView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Shift and Ctrl both extend for the arrow and page keys. Home and End tell them apart: Ctrl
    // takes the whole day instead of the working hours, and Shift extends.
    const bool extend = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    bool handled = false;
    switch (event->key()) {
    case Qt::Key_Up:
        handled = KeyUp(extend);
        break;
    case Qt::Key_Down:
        handled = KeyArrowDown(extend);
        break;
    case Qt::Key_Left:
        handled = KeyLeftRight(-1, extend);
        break;
    case Qt::Key_Right:
        handled = KeyLeftRight(1, extend);
        break;
    case Qt::Key_PageUp:
        handled = KeyPage(-1, extend);
        break;
    case Qt::Key_PageDown:
        handled = KeyPage(1, extend);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        handled = KeyHomeEnd(event->key() == Qt::Key_Home, mods & Qt::ControlModifier,
                             mods & Qt::ShiftModifier);
        break;
    case Qt::Key_Escape:
        // Escape ends a drag and goes no further.
        KeyEscape();
        handled = true;
        break;
    default:
        handled = CommonKey(event);
        break;
    }
    if (!handled)
        TCustomSchedView::keyPressEvent(event);
}

// Without extend the anchor moves along with the end, leaving one slot selected. With extend the
// anchor must be valid, which callers check first.
void TSchedDayView::MoveSelectionTo(const QDateTime &end, bool extend)
{
    DeselectItems();
    SetSelectionSlots(extend ? m_selAnchor : end, end);
    ScrollToSlot(m_layout.slotOf(end.time()));
}

bool TSchedDayView::KeyUp(bool extend)
{
    // A focused session outside the strip first hands its time range to the selection, so the move
    // starts from the session.
    if (FocusedItem() && !DayLayout::isStripItem(*FocusedItem()))
        SelectItemRange(FocusedItem());
    // With nothing selected, Up starts near the foot of the first column, whereas KeyArrowDown
    // leaves the key unused.
    if (!m_selAnchor.isValid()) {
        const int last = m_layout.slotsPerDay() - 1;
        SetSelectionSlots(m_layout.slotStart(m_layout.columns().first().date, last - 1),
                          m_layout.slotStart(m_layout.columns().first().date, last - 1));
        ScrollToSlot(last);
        return true;
    }
    const QDateTime from = extend ? m_selEnd : SelStart();
    const QDateTime target = addMinutes(from, -m_layout.timeInterval());
    // A step past midnight would land on another date, so the selection stays where it is; the key
    // still counts as used.
    if (target.date() == from.date())
        MoveSelectionTo(target, extend);
    return true;
}

bool TSchedDayView::KeyArrowDown(bool extend)
{
    if (FocusedItem() && !DayLayout::isStripItem(*FocusedItem()))
        SelectItemRange(FocusedItem());
    if (!m_selAnchor.isValid())
        return false;
    // A plain Down leaves from the later end, an extending one from the moving end. With 30-minute
    // slots, anchor 10:00 and end 9:00, Down selects 10:30, while Shift+Down moves the end to
    // 9:30.
    const QDateTime from = extend ? m_selEnd : std::max(m_selAnchor, m_selEnd);
    const QDateTime target = addMinutes(from, m_layout.timeInterval());
    if (target.date() == from.date())
        MoveSelectionTo(target, extend);
    return true;
}

// Moves the slot selection by a day or, when there is none, the selected column.
bool TSchedDayView::KeyLeftRight(int days, bool extend)
{
    const QList<DayColumn> &columns = m_layout.columns();
    const auto shiftDays = [this, &columns, days] {
        QList<QDate> shifted;
        for (const DayColumn &column : columns)
            shifted << column.date.addDays(days);
        SetDays(shifted);
    };
    if (m_selAnchor.isValid()) {
        const QDateTime end = m_selEnd.addDays(days);
        const bool shown = std::any_of(columns.cbegin(), columns.cend(),
                                       [&end](const DayColumn &c) { return c.date == end.date(); });
        // The columns move first, so the new date is on view when the selection is set. With
        // Monday to Friday shown and the end on Friday, Right shows Tuesday to Saturday.
        if (!shown)
            shiftDays();
        SetSelectionSlots(extend ? m_selAnchor : m_selAnchor.addDays(days), end);
        return true;
    }
    const auto selected = std::find_if(columns.cbegin(), columns.cend(),
                                       [](const DayColumn &c) { return c.selected; });
    if (selected == columns.cend())
        return false;
    const int from = int(selected - columns.cbegin());
    const int to = from + days;
    // Past the edge the days move and the column index stays. With five columns and index 4
    // selected, Right gives 5, so the days shift by one and column 4 is selected again, now a day
    // later.
    if (to < 0 || to >= columns.size()) {
        shiftDays();
        m_layout.selectColumns(from, from);
    } else {
        m_layout.selectColumns(to, to);
    }
    update();
    return true;
}

bool TSchedDayView::KeyPage(int direction, bool extend)
{
    const int rows = m_layout.visibleRows();
    // The view scrolls by a page even with no slots selected.
    SetTopSlot(m_layout.topSlot() + direction * rows);
    if (!m_selAnchor.isValid())
        return true;
    const QDate day = m_selEnd.date();
    // The end stays within its day: from slot 40 of 48 with 20 rows visible, Page Down gives 60,
    // held to 47.
    const int slot = std::clamp(m_layout.slotOf(m_selEnd.time()) + direction * rows, 0,
                                m_layout.slotsPerDay() - 1);
    DeselectItems();
    const QDateTime end = m_layout.slotStart(day, slot);
    SetSelectionSlots(extend ? m_selAnchor : end, end);
    return true;
}

bool TSchedDayView::KeyHomeEnd(bool home, bool wholeDay, bool extend)
{
    const QDate day = m_selAnchor.isValid() ? m_selEnd.date() : m_layout.columns().first().date;
    int slot = 0;
    if (wholeDay) {
        slot = home ? 0 : m_layout.slotsPerDay() - 1;
    } else {
        slot = m_layout.slotOf(home ? m_workStart : m_workFinish);
        // Starting before the working time lands one slot earlier. With work finishing at 17:30
        // and 30-minute slots, End from 9:00 selects the 17:00 slot, but from 18:00 the 17:30 one.
        // The lower bound keeps slot 0 from becoming -1.
        if (m_selAnchor.isValid() && m_selEnd.time() < (home ? m_workStart : m_workFinish))
            slot = std::max(0, slot - 1);
    }
    // Without a valid anchor there is nothing to extend from, so Shift is ignored.
    MoveSelectionTo(m_layout.slotStart(day, slot), extend && m_selAnchor.isValid());
    return true;
}

// The selected sessions in the order they show, those the store lets go.
QList<TSchedItem *> TSchedDayView::ItemsToDelete() const
{
    // Strip entries come before the columns, which go from first to last. A session with several
    // entries is taken once, at its first place.
    QList<TSchedItem *> items;
    const auto collect = [this, &items](TSchedItem *item) {
        if (SelectedItems().contains(item) && !items.contains(item) &&
            Server()->CanDeleteItem(item))
            items.append(item);
    };
    for (const StripEntry &entry : m_layout.stripEntries())
        collect(entry.item);
    for (int column = 0; column < m_layout.columns().size(); ++column)
        for (const DayEntry &entry : m_layout.columnEntries(column))
            collect(entry.item);
    return items;
}

// The first session's times become the selection; the sessions go from the last to the first.
void TSchedDayView::DeleteItems(const QList<TSchedItem *> &items)
{
    // Every item stays alive until this update ends, so that a series deleted with the first
    // occurrence never leaves a freed item in the list.
    Server()->BeginUpdate();
    // Needs a non-empty list, and must come before the deletion, while the first session still has
    // its times to read.
    SelectItemRange(items.first());
    deleteSchedItems(*Server(), QList<TSchedItem *>(items.crbegin(), items.crend()));
    Server()->EndUpdate();
}

} // namespace tolvane::scheduler
