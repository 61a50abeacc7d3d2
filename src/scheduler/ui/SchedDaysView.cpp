/*
 * Turns mouse, keyboard and wheel input into selected days, dragged sessions and shown weeks, for
 * views whose geometry comes from subclasses through DayAt(), DragModeAt(), RevealItem() and
 * ScrollWeeks(). The selected days are kept as an anchor and a current day, and keys, clicks and
 * tracking change both through SetSelection(). A drag passes from mouseMoveEvent() to DragTo(), is
 * repeated by DragScrollTick() while the mouse rests, and reaches the server in DropDrag(). For
 * painting, PaintState() gathers the selection, options and drag into one value.
 */
#include "scheduler/ui/SchedDaysView.h"

#include "platform/core/Messages.h"
#include "scheduler/core/HintText.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/SchedViewTexts.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace tolvane::scheduler {

SchedDaysView::SchedDaysView(QWidget *parent) : TCustomSchedView(parent), m_colors(palette())
{
    connect(ScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        ScrollBarMoved(value);
        // While the thumb is dragged a hint beside it names the week it has reached.
        if (ScrollBar()->isSliderDown())
            QToolTip::showText(ScrollBar()->mapToGlobal(QPoint(0, ScrollBar()->height() / 2)),
                               schedDateText(FirstShownDay(), QStringLiteral("d MMMM yyyy")),
                               ScrollBar());
    });
    connect(ScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
}

void SchedDaysView::SetOnCustomDraw(CustomDraw draw)
{
    m_onCustomDraw = std::move(draw);
    update();
}

void SchedDaysView::SetOnCustomDrawItem(CustomDrawDaysItem draw)
{
    m_onCustomDrawItem = std::move(draw);
    update();
}

void SchedDaysView::SetColors(const TSchedWeekMonthColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

bool SchedDaysView::IsDaySelected(const QDate &day) const
{
    // Both ends count: with 3 to 5 May selected, 5 May is still inside. An invalid anchor means
    // that no day is selected.
    return m_anchor.isValid() && SelStart() <= day && day <= SelFinish();
}

void SchedDaysView::SetSelection(const QDate &anchor, const QDate &current)
{
    // Setting the same days again must stay silent, or listeners would hear of a change that did
    // not happen.
    if (anchor == m_anchor && current == m_current)
        return;
    // Both ends are stored before the signal, so a listener that asks for the selection already
    // gets the new one.
    m_anchor = anchor;
    m_current = current;
    Q_EMIT OnSelectionChange();
    if (current.isValid())
        ShowSelectedDay(current);
    update();
}

void SchedDaysView::SelectItem(TSchedItem *item, bool on)
{
    // A null item clears the whole selection, whatever `on` says.
    if (item)
        SetItemSelected(item, on);
    else
        DeselectItems();
}

void SchedDaysView::SetScrollRange(const QDate &minWeek, const QDate &maxWeek, const QDate &shown,
                                   int pageDays)
{
    // Changing the range or the value would emit valueChanged and so call ScrollBarMoved() in the
    // middle of an update that the view itself began.
    const QSignalBlocker blocker(ScrollBar());
    // The bar counts days from minWeek: if that is 1 January and 15 January is shown, the value is
    // 14. A last week before the first gives an empty range instead of a negative one. The range
    // must be set before the value, because setValue() clamps to the range in force.
    ScrollBar()->setRange(0, int(std::max<qint64>(0, minWeek.daysTo(maxWeek))));
    ScrollBar()->setSingleStep(7);
    ScrollBar()->setPageStep(pageDays);
    ScrollBar()->setValue(int(minWeek.daysTo(shown)));
}

bool SchedDaysView::OwnerTookMoreClick(const QDate &day, bool up, bool byMouse) const
{
    return m_onMoreClick && m_onMoreClick(day, up, byMouse);
}

QString SchedDaysView::DateHint(const QDate &day) const
{
    return wrapHintText(DateTimeFormat().HintDate(day), HintMaxWidth(), Metrics());
}

// A session typed over the selected days lasts from midnight of the first to midnight after
// the last.
bool SchedDaysView::NewItemTimes(QDateTime &start, QDateTime &finish) const
{
    // Without a selection, start and finish are left untouched.
    if (!m_anchor.isValid())
        return false;
    // With 3 to 5 May selected, the session runs from 3 May 0:00 to 6 May 0:00, three whole days.
    start = startOfDay(SelStart());
    finish = startOfDay(SelFinish().addDays(1));
    return true;
}

bool SchedDaysView::RevealForEdit(TSchedItem *item)
{
    if (RevealItem(item))
        update();
    return false;
}

void SchedDaysView::NewItemStored(TSchedItem *item)
{
    SelectItem(item, true);
}

void SchedDaysView::MoveCurrent(const QDate &day, bool extend)
{
    // Moving the current day gives up the selected sessions. When extending from an anchor on 5
    // May to 8 May, the four days between them are selected; otherwise only the new day is.
    DeselectItems();
    SetSelection(extend ? SelAnchor() : day, day);
}

// Tab moves between the sessions of the view, never out of it.
bool SchedDaysView::focusNextPrevChild(bool)
{
    // False makes Qt hand the Tab key on to keyPressEvent() instead of moving the focus.
    return false;
}

void SchedDaysView::keyPressEvent(QKeyEvent *event)
{
    bool handled = false;
    // Qt usually reports Shift+Tab as Key_Backtab, but a Tab that carries Shift counts as backward
    // too.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        handled = KeyTab(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    else
        handled = MoveKey(event) || CommonKey(event);
    if (!handled)
        TCustomSchedView::keyPressEvent(event);
}

// Mouse --------------------------------------------------------------------------------------

void SchedDaysView::PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                              Qt::KeyboardModifiers mods, Qt::MouseButton button)
{
    TCustomSchedView::PressItem(item, mode, point, mods, button, SelectedItems().contains(item));
}

void SchedDaysView::SelectClickedDay(const QDate &day, bool extend)
{
    // Extending needs an anchor to start from; without one the clicked day becomes both ends.
    SetSelection(extend && m_anchor.isValid() ? m_anchor : day, day);
}

void SchedDaysView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(ReadOnly() ? Qt::ArrowCursor : CursorAt(point));
        return;
    }
    if (Tracking()) {
        TrackTo(point);
        return;
    }
    // This may or may not begin a drag, so Drag() is tested only afterwards.
    StartDragOnMove();
    if (Drag()) {
        UpdateDragCursor(event->modifiers() & Qt::ControlModifier);
        DragTo(point);
    }
}

void SchedDaysView::UpdateDragCursor(bool ctrl)
{
    if (!Drag())
        return;
    // Ctrl matters only when moving; a resize keeps its horizontal cursor.
    if (ctrl && Drag()->mode() == dmMove)
        setCursor(Qt::DragCopyCursor);
    else
        setCursor(Drag()->mode() == dmMove ? Qt::SizeAllCursor : Qt::SizeHorCursor);
}

void SchedDaysView::DragTo(const QPoint &point)
{
    // The point is kept even when it lies on no day, since DragScrollTick() works from the last
    // one.
    SetDragPoint(point);
    // A focused session starting at 14:30, dragged over 5 May, is moved to 5 May 14:30.
    if (const QDate day = DayAt(point); day.isValid() && FocusedItem()) {
        // Sessions dragged by whole days keep their times of day.
        Drag()->moveTo(wallTime(day, FocusedItem()->Start().time()));
        update();
    }
}

// Resting a drag at the top or the bottom edge brings in the week before or after, a week at
// each tick, slow enough to stop at the week wanted.
void SchedDaysView::DragScrollTick()
{
    if (!Drag())
        return;
    // With a text height of 14 the zone is 20 pixels: in a view 400 high, y below 20 goes back a
    // week and y from 380 goes forward.
    const int zone = Metrics().textHeight() + 6;
    if (DragPoint().y() < zone)
        ScrollWeeks(-1);
    else if (DragPoint().y() >= height() - zone)
        ScrollWeeks(1);
    else
        return;
    // The resting point now lies on a day of another week, so the drag has to be aimed again
    // without a mouse move.
    DragTo(DragPoint());
}

void SchedDaysView::DropDrag(bool copy)
{
    // Copied out first, because drop() still needs the drag after EndDrag(). The caller must have
    // a drag under way, as the pointer is not tested here.
    const ItemDrag drag = *Drag();
    EndDrag();
    if (!Server())
        return;
    const Result<TSchedItem *> selected = drag.drop(*Server(), copy, FocusedItem());
    if (!selected) {
        // Nothing moved: the sessions show where they are stored.
        update();
        showFailure(notSaved(QStringLiteral("The session"), selected.failure()));
        return;
    }
    // A drop can succeed without giving a session, and one the server does not hold must not be
    // selected.
    if (*selected && Server()->Contains(*selected))
        SelectItem(*selected, true);
}

void SchedDaysView::DragEnding()
{
    unsetCursor();
}

void SchedDaysView::wheelEvent(QWheelEvent *event)
{
    // Only the sign of the delta counts, so one event moves one week however far the wheel turned.
    ScrollWeeks(event->angleDelta().y() > 0 ? -1 : 1);
    event->accept();
}

void SchedDaysView::contextMenuEvent(QContextMenuEvent *event)
{
    // The session menu needs all three conditions; if one fails, the view's general menu is used,
    // and if that is null nothing opens.
    QMenu *menu = ItemPopup() && FocusedItem() && m_rightOnItem ? ItemPopup() : PopupMenu();
    if (menu)
        menu->popup(event->globalPos());
}

void SchedDaysView::TrackTo(const QPoint &point)
{
    // The anchor stays put while the current day follows the mouse; off the days the selection
    // keeps its last extent.
    if (const QDate day = DayAt(point); day.isValid())
        SetSelection(SelAnchor(), day);
}

Qt::CursorShape SchedDaysView::CursorAt(const QPoint &point) const
{
    switch (DragModeAt(point)) {
    case dmResizeStartDays:
    case dmResizeEndDays:
        return Qt::SizeHorCursor;
    case dmMove:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

DaysPaintState SchedDaysView::PaintState() const
{
    // Returned by value, so PaintDays() can set its own font and printing flag for paper without
    // touching the view.
    DaysPaintState state{Colors(), palette(), font()};
    state.focused = ShowsFocus();
    state.hideSelection = HideSelection();
    state.options = Options();
    if (SelAnchor().isValid()) {
        state.selStart = SelStart();
        state.selFinish = SelFinish();
    }
    for (const TSchedItem *item : SelectedItems())
        state.selectedItems.insert(item);
    state.formats = DateTimeFormat();
    state.images = Images();
    state.imageIndexes = ImageIndexes();
    state.customDraw = OnCustomDraw();
    state.customDrawItem = OnCustomDrawItem();
    if (Drag())
        state.dragged = Drag()->landing();
    return state;
}

} // namespace tolvane::scheduler
