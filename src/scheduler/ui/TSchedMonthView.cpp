/*
 * Shows weeks of days and turns keys and mouse presses into a new start date, a selection of days
 * or sessions, or a scroll of the lines in one week row. Hit tests and row scrolling come from
 * m_layout, and a change to the weeks, options or weekdays it holds is followed by ReloadItems.
 * The month selector jumps through SetStartDate, while ShowSelectedDay uses ShowFirstDay to bring
 * a day into view. A more button held down repeats on m_moreTimer with the row, day and step
 * stored by the press, until the release stops it.
 */
#include "scheduler/ui/TSchedMonthView.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/ui/TSchedMonthSelector.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

namespace tolvane::scheduler {

TSchedMonthView::TSchedMonthView(QWidget *parent)
    : SchedDaysLayoutView(parent), m_selector(new TSchedMonthSelector(this))
{
    setObjectName(QStringLiteral("SchedMonthView"));
    m_layout.setStart(clock::today(), m_firstDay);
    m_layout.setClientSize(ClientSize());
    connect(&m_moreTimer, &QTimer::timeout, this, [this] {
        ClickMore();
        // Each tick restarts the timer with the repeat interval, 33 ms at 30 repeats a second. A
        // rate of 0 is taken as 1, so the division cannot fail.
        m_moreTimer.start(1000 / std::max(1, QApplication::styleHints()->keyboardAutoRepeatRate()));
    });
    m_selector->OnMonthChosen = [this](int year, int month) {
        SetStartDate(QDate(year, month, 1));
    };
    UpdateScrollBar();
}

// Shows weeks from `first` without moving the selection, which is already there.
void TSchedMonthView::ShowFirstDay(const QDate &first)
{
    EndInplaceEdit(false);
    m_startDate = first;
    // Sessions are reloaded only when the layout reports a change; the scroll bar update and the
    // signal follow either way.
    if (m_layout.setStart(first, m_firstDay))
        ReloadItems();
    UpdateScrollBar();
    Q_EMIT OnStartDateChange();
}

void TSchedMonthView::SetWeeksInView(int weeks)
{
    // Zero or a negative count stands for five weeks.
    const int count = weeks <= 0 ? 5 : weeks;
    if (count == m_layout.weeks())
        return;
    m_layout.setWeeks(count);
    ReloadItems();
    UpdateScrollBar();
}

void TSchedMonthView::SetMonthOptions(TSchedMonthOptions options)
{
    if (options == m_layout.options())
        return;
    m_layout.setOptions(options);
    ReloadItems();
}

void TSchedMonthView::SetVisibleDays(TSchedWeekDays days)
{
    m_layout.setVisibleDays(days);
    ReloadItems();
}

// A day before the weeks shown becomes the first row; one after them the last.
void TSchedMonthView::ShowSelectedDay(const QDate &current)
{
    // With five weeks shown, a day after them starts the view 7 * 4 = 28 days earlier, which
    // leaves the day's own week in the last row.
    const QDate first = m_layout.firstShown();
    if (current < first)
        ShowFirstDay(current);
    else if (!m_layout.isShown(current))
        ShowFirstDay(current.addDays(-7 * (m_layout.weeks() - 1)));
}

// Every selected session once, deleted from the last to the first.
QList<TSchedItem *> TSchedMonthView::ItemsToDelete() const
{
    QList<TSchedItem *> items = SelectedItems();
    // Sessions with the same start are ordered by pointer, so two different ones never tie.
    std::sort(items.begin(), items.end(), [](const TSchedItem *a, const TSchedItem *b) {
        return std::pair(itemStart(*a), a) < std::pair(itemStart(*b), b);
    });
    std::reverse(items.begin(), items.end());
    return items;
}

void TSchedMonthView::focusInEvent(QFocusEvent *event)
{
    SchedDaysLayoutView::focusInEvent(event);
    // A mouse press goes on to select in mousePressEvent, so only focus gained in another way
    // replaces a current day that is out of view. A closing TSchedPopup gives the focus back with
    // a plain setFocus(), which counts as such a way.
    m_clickFocus = event->reason() == Qt::MouseFocusReason;
    if (m_clickFocus || m_layout.isShown(SelCurrent()))
        return;
    const QDate today = clock::today();
    const QDate day = m_layout.isShown(today) ? today : m_layout.firstShown();
    SetSelection(day, day);
}

// Keys ---------------------------------------------------------------------------------------

// The next day the view shows a cell for, up to a week away.
QDate TSchedMonthView::StepVisible(const QDate &day, int step) const
{
    // With Monday to Friday visible, a step of 1 from Friday passes Saturday and Sunday and
    // returns Monday. With no weekday visible the loop runs out and the day a week away is
    // returned.
    QDate next = day;
    for (int n = 0; n < 7; ++n) {
        next = next.addDays(step);
        if (IsWeekDayIn(m_layout.visibleDays(), next))
            return next;
    }
    return next;
}

bool TSchedMonthView::MoveKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const QDate current = SelCurrent().isValid() ? SelCurrent() : m_layout.firstShown();
    const int row = m_layout.rowOf(current);
    // Rounding down keeps days before the first one shown in their own week: 3 days before it
    // gives -1, so the week starts 7 days earlier, where integer division would give 0.
    const QDate weekStart = m_layout.firstShown().addDays(
        7 * int(std::floor(m_layout.firstShown().daysTo(current) / 7.0)));
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A page is the number of weeks shown, 35 days for five. Shift is not passed on, unlike in
        // the other moves.
        MoveCurrent(current.addDays((event->key() == Qt::Key_PageUp ? -7 : 7) * m_layout.weeks()),
                    false);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Ctrl scrolls the lines of the current day's row, and the key counts as handled even if
        // nothing moved. When the layout offers no more-up button, Ctrl makes no difference and
        // the selection moves.
        if (ctrl && m_layout.moreUpOffered()) {
            if (m_layout.scrollRow(row, event->key() == Qt::Key_Home ? -1000 : 1000))
                update();
        } else {
            MoveCurrent(event->key() == Qt::Key_Home ? weekStart : weekStart.addDays(6), shift);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Rows do not scroll sideways, so with Ctrl the key is left to the caller.
        if (ctrl && m_layout.moreUpOffered())
            handled = false;
        else
            MoveCurrent(StepVisible(current, event->key() == Qt::Key_Left ? -1 : 1), shift);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        if (ctrl && m_layout.moreUpOffered()) {
            if (m_layout.scrollRow(row, step))
                update();
        } else {
            MoveCurrent(current.addDays(7 * step), shift);
        }
        break;
    }
    default:
        handled = false;
    }
    return handled;
}

bool TSchedMonthView::KeyTab(bool forward)
{
    if (ReadOnly() || m_layout.entries().isEmpty())
        return false;
    EndInplaceEdit(false);
    // Read before DeselectItems, so the search starts from the session that had the focus.
    TSchedItem *focused = FocusedItem();
    DeselectItems();
    TSchedItem *found = m_layout.tabTarget(focused, forward);
    // The key is still used up when there is no target, and the sessions stay deselected.
    if (!found)
        return true;
    SelectItem(found, true);
    RevealItem(found);
    // A session that began before the weeks shown selects the first day shown: one started on the
    // 28th, in a view that begins on the 1st, selects the 1st.
    const QDate day = std::max(itemStart(*found).date(), m_layout.firstShown());
    SetSelection(day, day);
    if (Options() & soInstantEdit)
        ShowInplaceEditor(found);
    return true;
}

// Mouse --------------------------------------------------------------------------------------

void TSchedMonthView::mousePressEvent(QMouseEvent *event)
{
    // A click gives the view the focus before it sees the press: a press that brought the
    // focus is a press on an unfocused view.
    const bool hadFocus = hasFocus() && !std::exchange(m_clickFocus, false);
    setFocus(Qt::MouseFocusReason);
    EndInplaceEdit(false);
    const QPoint point = event->position().toPoint();
    const MonthHitRecord hit = m_layout.hitTest(point);
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (hit.part == mpNone)
        return;
    // A right press with Ctrl adds the session to the selected ones for its menu.
    if (!PressSelection(event, hit, mods & Qt::ControlModifier))
        return;
    switch (hit.part) {
    case mpHeaderCell:
        if (hadFocus && m_popupKind == spkMonthsPopup) {
            const QDate day = hit.date;
            m_selector->SetYearMonth(day.year(), day.month());
            // The selector needs its final size before the point is worked out, since its height
            // centres it on the header cell.
            m_selector->resize(m_selector->sizeHint());
            m_selector->ShowAt(
                QPoint(hit.rect.left(), hit.rect.center().y() - m_selector->height() / 2));
        } else {
            SelectClickedDay(hit.date, false);
        }
        return;
    case mpMoreDown:
    case mpMoreUp:
        m_moreRow = hit.row;
        m_moreDay = hit.date;
        m_moreStep = hit.part == mpMoreUp ? -1 : 1;
        ClickMore();
        // Held down, the button clicks again after the double-click time, then at the
        // keyboard's repeat rate.
        m_moreTimer.start(QApplication::doubleClickInterval());
        break;
    case mpItemLine:
        PressItem(hit.item, m_layout.dragModeAt(hit, point), point, mods, event->button());
        break;
    default:
        SelectClickedDay(hit.date, mods & Qt::ShiftModifier);
        // Returning here skips the call after the switch, which would select the day again without
        // Shift and lose the extended range.
        SetTracking(true);
        return;
    }
    SelectClickedDay(hit.date, false);
}

// The owner takes a click on a more button first; otherwise the button scrolls the row's lines.
void TSchedMonthView::ClickMore()
{
    // Timer ticks come through here too, so the owner is asked again at each repeat.
    if (OwnerTookMoreClick(m_moreDay, m_moreStep < 0, true))
        return;
    if (m_layout.scrollRow(m_moreRow, m_moreStep))
        update();
}

void TSchedMonthView::mouseReleaseEvent(QMouseEvent *event)
{
    m_moreTimer.stop();
    SchedDaysLayoutView::mouseReleaseEvent(event);
}

} // namespace tolvane::scheduler
