/*
 * Shows days as columns of time slots, with long items in a strip, and handles scrolling,
 * selecting and dragging in them. m_layout holds the columns, items and top slot and answers every
 * hit test; the mouse handlers act on its answer, and paintEvent hands it with a fresh
 * DayPaintState to paintDayView. All scrolling ends in SetTopTime, which moves the layout and then
 * brings the scroll bar into line. The selection is either whole columns, kept in the layout, or a
 * run of slots between m_selAnchor and m_selEnd.
 */
#include "scheduler/ui/TSchedDayView.h"

#include "scheduler/core/SchedLanes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QToolTip>

namespace tolvane::scheduler {

namespace {

// Pixels at the left of a timed session that its caption editor leaves free.
constexpr int barWidth = 6;

// The parts that stand for a time: a press on them selects a slot, and a double click asks for a
// new item.
bool isSlotPart(TDayPart part)
{
    return part == dpSlotCell || part == dpSlotTimeBar || part == dpSlotArea || part == dpRuler;
}

} // namespace

TSchedDayView::TSchedDayView(QWidget *parent)
    : TCustomSchedView(parent), m_colors(palette()), m_layout(Metrics())
{
    setObjectName(QStringLiteral("SchedDayView"));
    m_layout.setTopTime(m_workStart);
    SetDragScrollInterval(32);
    QScrollBar *bar = ScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &TSchedDayView::SetTopSlot);
    // While the thumb is dragged a hint beside it names the time it has reached.
    connect(bar, &QScrollBar::sliderMoved, this, [this, bar](int slot) {
        // The slot becomes milliseconds since midnight: slot 17 at 30 minutes is 17 * 30 * 60'000
        // = 30'600'000, which is 08:30.
        if (Options() & soTrackScroll)
            QToolTip::showText(bar->mapToGlobal(QPoint(0, bar->height() / 2)),
                               DateTimeFormat().Time(QTime::fromMSecsSinceStartOfDay(
                                   slot * m_layout.timeInterval() * 60'000)),
                               bar);
    });
    connect(bar, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    connect(&m_moreTimer, &QTimer::timeout, this, [this] { MoreClick(m_morePart, true); });
}

TSchedDayView::~TSchedDayView()
{
    // Ended here, while the layout and the other members still exist.
    EndDrag();
}

void TSchedDayView::ReloadItems()
{
    if (Server())
        m_layout.reload(*Server(), CanShow(), NewItem());
    else
        m_layout.clearItems();
    UpdateScrollBar();
    update();
}

void TSchedDayView::UpdateScrollBar()
{
    QScrollBar *bar = ScrollBar();
    // Without the blocker, setting the range or the value would call SetTopSlot again through
    // valueChanged.
    const QSignalBlocker blocker(bar);
    // At the lowest position the last slot sits on the last fitting row: 48 slots with 20 fitting
    // rows give a maximum of 28. When the whole day fits, the range is zero.
    bar->setRange(0, std::max(0, m_layout.slotsPerDay() - m_layout.fittingRows()));
    bar->setPageStep(std::max(1, m_layout.visibleRows()));
    bar->setValue(m_layout.topSlot());
}

void TSchedDayView::SetDays(const QList<QDate> &days)
{
    // The caption editor is placed by the present columns, so it closes before they are replaced.
    EndInplaceEdit(false);
    m_layout.setColumns(days);
    ReloadItems();
}

void TSchedDayView::SetTimeInterval(int minutes)
{
    m_layout.setTimeInterval(minutes);
    ReloadItems();
}

void TSchedDayView::SetTopTime(const QTime &time)
{
    if (!time.isValid())
        return;
    EndInplaceEdit(false);
    // An unchanged top time ends here, so OnTopTimeChange reports real moves only.
    if (!m_layout.setTopTime(time))
        return;
    UpdateScrollBar();
    update();
    Q_EMIT OnTopTimeChange();
}

void TSchedDayView::SetTopSlot(int slot)
{
    // Slots beyond the day are brought back into it: with 48 slots of 30 minutes, -1 becomes 00:00
    // and 60 becomes slot 47, 23:30. This lets ScrollLines add its step without checking.
    SetTopTime(QTime::fromMSecsSinceStartOfDay(std::clamp(slot, 0, m_layout.slotsPerDay() - 1) *
                                               m_layout.timeInterval() * 60'000));
}

// Scrolls no further than needed, and not at all when the slot is in sight. With top slot 16 and
// 20 visible rows, slot 40 gives 40 - 20 + 1 = 21, which puts it on the last row.
void TSchedDayView::ScrollToSlot(int slot)
{
    if (slot < m_layout.topSlot())
        SetTopSlot(slot);
    else if (slot >= m_layout.topSlot() + m_layout.visibleRows())
        SetTopSlot(slot - m_layout.visibleRows() + 1);
}

void TSchedDayView::ScrollLines(int lines)
{
    SetTopSlot(m_layout.topSlot() + lines);
}

void TSchedDayView::SetColors(const TSchedDayColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

void TSchedDayView::SetWorkDays(TSchedWeekDays days)
{
    if (days == m_workDays)
        return;
    m_workDays = days;
    update();
}

void TSchedDayView::SetWorkTime(const QTime &start, const QTime &finish)
{
    if (start == m_workStart && finish == m_workFinish)
        return;
    m_workStart = start;
    m_workFinish = finish;
    update();
}

void TSchedDayView::OptionsChanged()
{
    EndInplaceEdit(false);
    m_layout.setHideHeaders(Options() & soHideHeaders);
    ReloadItems();
}

void TSchedDayView::SelectionChanged()
{
    // The layout keeps its own copy of the selected items, so it has to be refreshed whenever the
    // selection changes.
    m_layout.selectedItems() = QSet<TSchedItem *>(SelectedItems().cbegin(), SelectedItems().cend());
}

void TSchedDayView::SetRulerHeader(const QString &text)
{
    if (text == m_rulerHeader)
        return;
    m_rulerHeader = text;
    update();
}

void TSchedDayView::SetTimeZone(const TSchedTimeZone &zone)
{
    if (zone == m_timeZone)
        return;
    // Taken before the old value is overwritten, because hiding the second ruler needs a repaint
    // as much as showing it. A change while it stays hidden needs none.
    const bool shown = m_timeZone.Visible || zone.Visible;
    m_timeZone.Visible = zone.Visible;
    m_timeZone.AdjustTimeZone = zone.AdjustTimeZone;
    m_timeZone.Caption = zone.Caption;
    m_timeZone.SetInfo(zone.Info);
    m_layout.setSecondRuler(m_timeZone.Visible);
    if (shown) {
        UpdateScrollBar();
        update();
    }
}

// The anchor is where the selection began and may be the later end, after a drag upwards, hence
// the minimum. An invalid anchor means that no slots are selected.
QDateTime TSchedDayView::SelStart() const
{
    return m_selAnchor.isValid() ? std::min(m_selAnchor, m_selEnd) : QDateTime();
}

QDateTime TSchedDayView::SelFinish() const
{
    if (!m_selAnchor.isValid())
        return {};
    // Both ends are starts of slots, so one interval is added to include the last one: 09:00 to
    // 10:00 at 30 minutes finishes at 10:30.
    return addMinutes(std::max(m_selAnchor, m_selEnd), m_layout.timeInterval());
}

QDateTime TSchedDayView::SlotDateTime(const QDateTime &time) const
{
    return m_layout.slotStart(time.date(), m_layout.slotOf(time.time()));
}

void TSchedDayView::SetSelection(const QDateTime &from, const QDateTime &to)
{
    SetSelectionSlots(SlotDateTime(from), SlotDateTime(to));
}

void TSchedDayView::SetSelectionSlots(const QDateTime &anchor, const QDateTime &end)
{
    if (anchor == m_selAnchor && end == m_selEnd)
        return;
    m_selAnchor = anchor;
    m_selEnd = end;
    update();
    Q_EMIT OnSelectionChange();
}

// An item's day (a long item) or its time range on its first day becomes the selection.
void TSchedDayView::SelectItemRange(TSchedItem *item)
{
    // Start and finish may be stored in either order, so the earlier one counts as the start.
    const QDateTime start = std::min(item->Start(), item->Finish());
    const QDate day = start.date();
    if (DayLayout::isStripItem(*item)) {
        for (int column = 0; column < m_layout.columns().size(); ++column)
            if (m_layout.columns().at(column).date == day)
                m_layout.selectColumns(column, column);
        // Invalid times clear the slots, since the day's column is now the selection.
        SetSelectionSlots({}, {});
        return;
    }
    const TimeRange times{start, std::max(item->Start(), item->Finish())};
    // endSlot is one past the last slot covered. For 09:00 to 10:00 at 30 minutes the last slot
    // starts at 09:30, and SelFinish gives 10:00 again.
    const int last = m_layout.endSlot(times, day) - 1;
    SetSelectionSlots(SlotDateTime(start), m_layout.slotStart(day, last));
}

// The owner takes a click on a more button first; otherwise the button scrolls one slot.
void TSchedDayView::MoreClick(TDayPart part, bool byMouse)
{
    if (m_onMoreClick && m_onMoreClick(part, byMouse))
        return;
    ScrollLines(part == dpMoreUp ? -1 : 1);
}

void TSchedDayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DayPaintState state{m_colors, palette(), font(), Metrics().hourFont()};
    state.focused = ShowsFocus();
    state.hideSelection = HideSelection();
    state.selStart = SelStart();
    // The painter gets the start of the last selected slot, not its end as SelFinish would give.
    state.selFinish = m_selAnchor.isValid() ? std::max(m_selAnchor, m_selEnd) : QDateTime();
    state.workDays = m_workDays;
    state.workStart = m_workStart;
    state.workFinish = m_workFinish;
    state.formats = DateTimeFormat();
    state.images = Images();
    state.imageIndexes = ImageIndexes();
    state.flatHeaders = Options() & soFlatHeaders;
    state.longItemClocks = Options() & soShowLongAptTime;
    state.rulerHeader = m_rulerHeader;
    if (m_timeZone.Visible) {
        state.secondZoneCaption = m_timeZone.Caption;
        state.secondZoneShift =
            m_timeZone.SlotShift(systemTimeZone().Bias, m_layout.timeInterval());
    }
    // An own drag is drawn only while this view is its target; a drag that started in another view
    // is drawn from m_foreignDrag.
    if (Drag() && m_dropTarget == this)
        state.dragged = Drag()->landing();
    else if (m_foreignDrag)
        state.dragged = m_foreignDrag->landing();
    state.customDraw = m_onCustomDraw;
    state.customDrawItem = m_onCustomDrawItem;
    paintDayView(painter, m_layout, state);
}

void TSchedDayView::ClientResized()
{
    m_layout.setClientSize(ClientSize());
    UpdateScrollBar();
}

void TSchedDayView::wheelEvent(QWheelEvent *event)
{
    // One row for each wheel event, however large its angle.
    ScrollLines(event->angleDelta().y() > 0 ? -1 : 1);
    event->accept();
}

void TSchedDayView::contextMenuEvent(QContextMenuEvent *event)
{
    const SchedHitRecord hit = m_layout.hitTest(event->pos());
    QMenu *menu = PopupMenu();
    if (hit.part == dpRuler && m_timePopup)
        menu = m_timePopup;
    else if (hit.part != dpRuler && ItemPopup() && FocusedItem())
        menu = ItemPopup();
    if (menu)
        menu->popup(event->globalPos());
}

// A session's hint: its times and caption, when they do not fit in it.
QString TSchedDayView::HintAt(const QPoint &point, QRect &part) const
{
    const SchedHitRecord hit = m_layout.hitTest(point);
    if (hit.part != dpTimedItem)
        return {};
    part = hit.rect;
    return ItemHint(*hit.item, hit.rect.width() - 4);
}

// Typing in place --------------------------------------------------------------------------

bool TSchedDayView::NewItemTimes(QDateTime &start, QDateTime &finish) const
{
    // With whole days or nothing selected there is no time to offer, and the arguments stay as
    // they were.
    if (!m_selAnchor.isValid())
        return false;
    start = SelStart();
    finish = SelFinish();
    return true;
}

QRect TSchedDayView::EditRect(TSchedItem *item) const
{
    // The strip is searched first, then the columns from the left; the first entry found gives the
    // box. An item that is not laid out gives an empty rectangle.
    for (const StripEntry &entry : m_layout.stripEntries())
        if (entry.item == item)
            return m_layout.stripItemRect(entry).adjusted(2, 2, -2, -2);
    for (int column = 0; column < m_layout.columns().size(); ++column)
        for (const DayEntry &entry : m_layout.columnEntries(column))
            if (entry.item == item)
                return m_layout.timedItemRect(column, entry).adjusted(barWidth + 1, 1, -1, -1);
    return {};
}

// A timed session scrolls into sight, and its caption wraps in its box.
bool TSchedDayView::RevealForEdit(TSchedItem *item)
{
    if (DayLayout::isStripItem(*item))
        return false;
    ScrollToSlot(m_layout.slotOf(itemStart(*item).time()));
    return true;
}

void TSchedDayView::NewItemStored(TSchedItem *item)
{
    SelectItem(item);
    SelectItemRange(item);
}

// Mouse ------------------------------------------------------------------------------------

void TSchedDayView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    EndInplaceEdit(false);
    const QPoint point = event->position().toPoint();
    // Tested only after the editor has ended, so the hit belongs to the layout as it then stands.
    const SchedHitRecord hit = m_layout.hitTest(point);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shiftOrCtrl = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    // A click on the focused session may open its caption editor.
    const bool wasSelected = hit.isItemPart() && hit.item == FocusedItem();
    // Shift or Ctrl on a session keeps the others selected. wasSelected had to be read before
    // this, as deselecting can change which session has the focus.
    if (!(hit.isItemPart() && shiftOrCtrl))
        DeselectItems();
    if (hit.isItemPart()) {
        // This comes before the test for the left button, so the other buttons press a session
        // too.
        PressItem(hit.item, m_layout.dragModeAt(hit, point), point, mods, event->button(),
                  wasSelected);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (hit.part == dpColumnHeader) {
        const auto &columns = m_layout.columns();
        const auto selected = std::find_if(columns.cbegin(), columns.cend(),
                                           [](const DayColumn &c) { return c.selected; });
        // Shift extends from the leftmost selected column: with the second column selected, Shift
        // on the fourth selects columns 1 to 3, counted from 0. Without a selected column only the
        // clicked one is taken.
        const int from = (mods & Qt::ShiftModifier) && selected != columns.cend()
                             ? int(selected - columns.cbegin())
                             : hit.column;
        m_layout.selectColumns(from, hit.column);
        SetSelectionSlots({}, {});
        update();
        return;
    }
    if (hit.part == dpMoreUp || hit.part == dpMoreDown) {
        // Held down, the button goes on clicking at the keyboard's repeat rate.
        m_morePart = hit.part;
        MoreClick(m_morePart, true);
        // The rate is in repeats per second, so 30 gives 33 milliseconds; the lower bound of 1
        // prevents a division by zero.
        m_moreTimer.start(1000 / std::max(1, QApplication::styleHints()->keyboardAutoRepeatRate()));
        return;
    }
    if (isSlotPart(hit.part) && hit.slot >= 0) {
        // The ruler belongs to no column, so a press there takes the day where the selection ends,
        // or the first day shown when there is none.
        const QDate day = hit.column >= 0         ? hit.dateTime.date()
                          : m_selAnchor.isValid() ? m_selEnd.date()
                                                  : m_layout.columns().first().date;
        const QDateTime slot = m_layout.slotStart(day, hit.slot);
        m_layout.selectColumns(-1, -1);
        const bool keepAnchor = (mods & Qt::ShiftModifier) && m_selAnchor.isValid();
        // With Shift the old anchor stays and only the end moves; otherwise both ends start at the
        // pressed slot.
        SetSelectionSlots(keepAnchor ? m_selAnchor : slot, slot);
        // From here until tracking ends, moves with the left button held go to TrackTo.
        SetTracking(true);
    }
}

void TSchedDayView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first click may have scheduled a caption editor, which must not open over the owner's
    // response to the double click.
    CancelPendingEdit();
    if (event->button() != Qt::LeftButton || ReadOnly())
        return;
    const SchedHitRecord hit = m_layout.hitTest(event->position().toPoint());
    if (hit.isItemPart()) {
        if (CanItemChange(hit.item))
            Q_EMIT OnEditItem(hit.item);
    } else if (isSlotPart(hit.part) || hit.part == dpStripArea)
        Q_EMIT OnNewItem();
}

void TSchedDayView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        SetCursorAt(point);
        return;
    }
    // A running selection comes first, then a running drag; only when there is neither may this
    // move start a drag, which is then brought to the mouse at once.
    if (Tracking()) {
        TrackTo(point);
        return;
    }
    if (Drag()) {
        UpdateDrag(point);
        UpdateDragCursor(event->modifiers() & Qt::ControlModifier);
        return;
    }
    if (StartDragOnMove())
        UpdateDrag(point);
}

// The selection follows the mouse: whole days over the headers and the strip, else slots,
// scrolling a line when the mouse reaches the first or the last visible row.
void TSchedDayView::TrackTo(const QPoint &point)
{
    const SchedHitRecord hit = m_layout.hitTest(point);
    if (hit.part == dpColumnHeader || hit.part == dpStripItem || hit.part == dpStripArea) {
        m_layout.selectColumns(hit.column, hit.column);
        update();
    } else if (hit.column >= 0 && hit.slot >= 0) {
        // The anchor stays put, so moving back past it turns the range round, and SelStart puts
        // the ends in order.
        SetSelectionSlots(m_selAnchor, hit.dateTime);
        if (hit.slot == m_layout.topSlot())
            ScrollLines(-1);
        else if (hit.slot == m_layout.topSlot() + m_layout.visibleRows() - 1)
            ScrollLines(1);
    }
}

void TSchedDayView::mouseReleaseEvent(QMouseEvent *event)
{
    // Stops the repeat that a held more button started, wherever the mouse is released.
    m_moreTimer.stop();
    TCustomSchedView::mouseReleaseEvent(event);
}

void TSchedDayView::SetCursorAt(const QPoint &point)
{
    const SchedHitRecord hit = m_layout.hitTest(point);
    Qt::CursorShape shape = Qt::ArrowCursor;
    // A read-only view keeps the plain arrow, since the other shapes promise a move or a resize.
    if (!ReadOnly() && hit.isItemPart()) {
        switch (m_layout.dragModeAt(hit, point)) {
        case dmResizeStartDays:
        case dmResizeEndDays:
            shape = Qt::SizeHorCursor;
            break;
        case dmResizeStartTime:
        case dmResizeEndTime:
            shape = Qt::SizeVerCursor;
            break;
        default:
            // Of the places that do not resize, only the two bars show the move cursor.
            shape = hit.part == dpItemLeftBar || hit.part == dpItemTimeBar ? Qt::SizeAllCursor
                                                                           : Qt::ArrowCursor;
        }
    }
    setCursor(shape);
}

} // namespace tolvane::scheduler
