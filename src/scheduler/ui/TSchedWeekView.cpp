/*
 * Handles the keys, clicks and focus of a view of seven days. m_layout knows the week shown and
 * maps days and points to cells, sessions and more buttons, while the selection is read and
 * changed through the base class. ShowWeekOf() moves to another week when a day lies outside the
 * one shown, which dayIndex() reports with a negative index.
 */
#include "scheduler/ui/TSchedWeekView.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedViewTexts.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace tolvane::scheduler {

TSchedWeekView::TSchedWeekView(QWidget *parent) : SchedDaysLayoutView(parent)
{
    setObjectName(QStringLiteral("SchedWeekView"));
    m_layout.setWeek(clock::today(), m_firstDay);
    m_layout.setClientSize(ClientSize());
    UpdateScrollBar();
}

// Shows the week of a day without moving the selection, which is already there.
void TSchedWeekView::ShowWeekOf(const QDate &day)
{
    // A day already in the week changes nothing: no reload and no signal.
    if (m_layout.dayIndex(day) >= 0)
        return;
    EndInplaceEdit(false);
    m_startDate = day;
    m_layout.setWeek(day, m_firstDay);
    ReloadItems();
    UpdateScrollBar();
    Q_EMIT OnStartDateChange();
}

void TSchedWeekView::ShowSelectedDay(const QDate &current)
{
    ShowWeekOf(current);
}

QList<TSchedItem *> TSchedWeekView::ItemsToDelete() const
{
    return SelectedItems();
}

void TSchedWeekView::focusInEvent(QFocusEvent *event)
{
    SchedDaysLayoutView::focusInEvent(event);
    // The keys work on a selected day of the week shown.
    if (m_layout.dayIndex(SelCurrent()) < 0) {
        const QDate today = clock::today();
        // With the week from the 4th to the 10th shown, today is selected if it is the 6th; if
        // today is the 20th, the 4th is.
        const QDate day = m_layout.dayIndex(today) >= 0 ? today : m_layout.weekStart();
        SetSelection(day, day);
    }
}

// Keys ---------------------------------------------------------------------------------------

bool TSchedWeekView::MoveKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const QDate current = SelCurrent().isValid() ? SelCurrent() : m_layout.weekStart();
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The page keys pass false where the other keys pass the Shift state, so Shift makes no
        // difference to them.
        MoveCurrent(current.addDays(event->key() == Qt::Key_PageUp ? -7 : 7), false);
        break;
    case Qt::Key_Home:
        MoveCurrent(m_layout.weekStart(), shift);
        break;
    case Qt::Key_End:
        MoveCurrent(m_layout.day(6), shift);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MoveCurrent(current.addDays(WeekLayout::sideStep(current, event->key() == Qt::Key_Right)),
                    shift);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        // Ctrl with an arrow scrolls the current day's lines, but only while the layout offers up
        // buttons; otherwise it moves by a day like the plain arrow.
        if (ctrl && m_layout.moreUpOffered()) {
            ClickMore(m_layout.dayIndex(current), step < 0, false);
        } else {
            MoveCurrent(current.addDays(step), shift);
        }
        break;
    }
    default:
        handled = false;
    }
    return handled;
}

bool TSchedWeekView::KeyTab(bool forward)
{
    EndInplaceEdit(false);
    const QDate current = SelCurrent().isValid() ? SelCurrent() : m_layout.weekStart();
    TSchedItem *found = m_layout.tabTarget(FocusedItem(), current, forward);
    // Without a target the key still counts as handled, and the selection stays as it was.
    if (!found)
        return true;
    DeselectItems();
    SelectItem(found, true);
    // A session begun before the week selects the week's first day, so the selection stays in
    // view: in a week from the 4th, a session from the 2nd selects the 4th.
    const QDate day = std::max(itemStart(*found).date(), m_layout.weekStart());
    SetSelection(day, day);
    if (!ReadOnly())
        ShowInplaceEditor(found);
    return true;
}

// Mouse --------------------------------------------------------------------------------------

// The owner takes a click on a more button first; otherwise the button scrolls the day's lines.
void TSchedWeekView::ClickMore(int index, bool up, bool byMouse)
{
    // The index is negative when MoveKey() comes with a current day outside the week shown.
    if (index < 0 || OwnerTookMoreClick(m_layout.day(index), up, byMouse))
        return;
    if (m_layout.scrollDay(index, up ? -1 : 1))
        update();
}

void TSchedWeekView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    EndInplaceEdit(false);
    const QPoint point = event->position().toPoint();
    // Tested after the edit has ended, so the hit describes the layout as the edit left it.
    const WeekHitRecord hit = m_layout.hitTest(point);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shiftOrCtrl = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    if (hit.day < 0)
        return;
    // A right press on a selected session keeps the others for its menu.
    if (!PressSelection(event, hit, hit.isItemPart() && SelectedItems().contains(hit.item)))
        return;
    // Shift and Ctrl act on the days only away from sessions and buttons; on a session PressItem()
    // receives them instead.
    SelectClickedDay(hit.date, shiftOrCtrl && !OnItemOrButton(hit));
    switch (hit.part) {
    case wpMoreDown:
    case wpMoreUp:
        ClickMore(hit.day, hit.part == wpMoreUp, true);
        break;
    case wpItemLine:
        PressItem(hit.item, m_layout.dragModeAt(hit, point), point, mods, event->button());
        break;
    default:
        SetTracking(true);
    }
}

} // namespace tolvane::scheduler
