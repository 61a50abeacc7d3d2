#include "scheduler/ui/TSchedWeekView.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/ui/DeviceScale.h"
#include "scheduler/ui/WeekViewPainter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace tolvane::scheduler {

TSchedWeekView::TSchedWeekView(QWidget *parent) : SchedDaysView(parent), m_layout(Metrics())
{
    setObjectName(QStringLiteral("SchedWeekView"));
    m_layout.setWeek(clock::today(), m_firstDay);
    m_layout.setClientSize(ClientSize());
    UpdateScrollBar();
}

void TSchedWeekView::SetStartDate(const QDate &date)
{
    if (date == m_startDate)
        return;
    EndInplaceEdit(false);
    m_startDate = date;
    const QDate before = m_layout.weekStart();
    if (m_layout.setWeek(date.isValid() ? date : clock::today(), m_firstDay)) {
        // The selection goes along with the week, so that the same weekdays stay selected.
        const qint64 moved = before.daysTo(m_layout.weekStart());
        if ((Options() & soMoveSelection) && SelAnchor().isValid() && SelAnchor() <= SelCurrent())
            SetSelection(SelAnchor().addDays(moved), SelCurrent().addDays(moved));
        ReloadItems();
    }
    UpdateScrollBar();
    Q_EMIT OnStartDateChange();
}

// Shows the week of a day without moving the selection, which is already there.
void TSchedWeekView::ShowWeekOf(const QDate &day)
{
    if (m_layout.dayIndex(day) >= 0)
        return;
    EndInplaceEdit(false);
    m_startDate = day;
    m_layout.setWeek(day, m_firstDay);
    ReloadItems();
    UpdateScrollBar();
    Q_EMIT OnStartDateChange();
}

void TSchedWeekView::SetFirstDayOfWeek(TSchedFirstDayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    m_layout.setWeek(m_startDate.isValid() ? m_startDate : clock::today(), m_firstDay);
    ReloadItems();
    UpdateScrollBar();
}

void TSchedWeekView::SetScrollDates(const QDate &min, const QDate &max)
{
    m_minScroll = min;
    m_maxScroll = max;
    UpdateScrollBar();
}

void TSchedWeekView::SetMoreButtons(bool up, bool down)
{
    m_layout.setMoreButtons(up, down);
    update();
}

void TSchedWeekView::ReloadItems()
{
    m_layout.setClientSize(ClientSize());
    m_layout.setFormats(DateTimeFormat());
    if (Server())
        m_layout.reload(*Server(), CanShow(), NewItem());
    else
        m_layout.clearItems();
    update();
}

QRect TSchedWeekView::EditRect(TSchedItem *item) const
{
    const int entry = m_layout.entryOf(item);
    return entry < 0 ? QRect() : m_layout.editRect(entry);
}

bool TSchedWeekView::RevealItem(TSchedItem *item)
{
    return m_layout.revealItem(item);
}

void TSchedWeekView::ShowSelectedDay(const QDate &current)
{
    ShowWeekOf(current);
}

QList<TSchedItem *> TSchedWeekView::ItemsToDelete() const
{
    return SelectedItems();
}

void TSchedWeekView::UpdateScrollBar()
{
    const QDate today = clock::today();
    const TSchedFirstDayOfWeek first = WeekLayout::effectiveFirstDay(m_firstDay);
    const QDate min =
        StartOfWeekDay(first, m_minScroll.isValid() ? m_minScroll : today.addMonths(-12));
    const QDate max =
        StartOfWeekDay(first, m_maxScroll.isValid() ? m_maxScroll : today.addMonths(12));
    SetScrollRange(min, max, m_layout.weekStart(), 7);
}

void TSchedWeekView::ScrollBarMoved(int value)
{
    const QDate min = m_layout.weekStart().addDays(-ScrollBar()->value() + value);
    SetStartDate(StartOfWeekDay(WeekLayout::effectiveFirstDay(m_firstDay), min));
}

QDate TSchedWeekView::FirstShownDay() const
{
    return m_layout.weekStart();
}

void TSchedWeekView::ScrollWeeks(int weeks)
{
    SetStartDate(m_layout.weekStart().addDays(7 * weeks));
}

QDate TSchedWeekView::DayAt(const QPoint &point) const
{
    const WeekHitRecord hit = m_layout.hitTest(point);
    return hit.day >= 0 ? hit.date : QDate();
}

QString TSchedWeekView::HintAt(const QPoint &point, QRect &part) const
{
    const WeekHitRecord hit = m_layout.hitTest(point);
    part = hit.rect;
    if (hit.part == wpDayHeader)
        return DateHint(hit.date);
    if (hit.part == wpItemLine && !isMultiDayItem(*hit.item))
        return ItemHint(*hit.item, hit.rect.width() - 10);
    return {};
}

TSchedDragMode TSchedWeekView::DragModeAt(const QPoint &point) const
{
    return m_layout.dragModeAt(m_layout.hitTest(point), point);
}

void TSchedWeekView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    paintWeekView(painter, QPoint(0, 0), m_layout, PaintState());
}

void TSchedWeekView::PaintWeek(QPainter &painter, const QRect &rect, bool printing) const
{
    const DeviceScale device(painter, rect);
    const FontTextMetrics metrics(device.font(), device.font());
    WeekLayout layout(metrics);
    layout.setWeek(m_layout.weekStart(), m_firstDay);
    layout.setFormats(DateTimeFormat());
    layout.setMoreButtons(false, !printing);
    layout.setClientSize(device.size());
    if (Server())
        layout.reload(*Server(), CanShow());
    DaysPaintState state = PaintState();
    state.font = device.font();
    state.printing = printing;
    paintWeekView(painter, QPoint(0, 0), layout, state);
}

void TSchedWeekView::focusInEvent(QFocusEvent *event)
{
    SchedDaysView::focusInEvent(event);
    // The keys work on a selected day of the week shown.
    if (m_layout.dayIndex(SelCurrent()) < 0) {
        const QDate today = clock::today();
        const QDate day = m_layout.dayIndex(today) >= 0 ? today : m_layout.weekStart();
        SetSelection(day, day);
    }
}

bool TSchedWeekView::focusNextPrevChild(bool)
{
    return false;
}

// Keys ---------------------------------------------------------------------------------------

void TSchedWeekView::MoveCurrent(const QDate &day, bool extend)
{
    DeselectItems();
    SetSelection(extend ? SelAnchor() : day, day);
}

void TSchedWeekView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const QDate current = SelCurrent().isValid() ? SelCurrent() : m_layout.weekStart();
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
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
        if (ctrl && m_layout.moreUpOffered()) {
            ClickMore(m_layout.dayIndex(current), step < 0, false);
        } else {
            MoveCurrent(current.addDays(step), shift);
        }
        break;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        handled = KeyTab(event->key() == Qt::Key_Tab && !shift);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        handled = !(mods & (Qt::AltModifier | Qt::ControlModifier)) && KeyEnter();
        break;
    case Qt::Key_Delete:
        handled = KeyDelete();
        break;
    case Qt::Key_Escape:
        handled = KeyEscape();
        break;
    case Qt::Key_Control:
        UpdateDragCursor(true);
        handled = false;
        break;
    case Qt::Key_F2:
        KeyF2();
        break;
    default:
        handled = false;
    }
    if (!handled)
        SchedDaysView::keyPressEvent(event);
}

bool TSchedWeekView::KeyTab(bool forward)
{
    EndInplaceEdit(false);
    const QDate current = SelCurrent().isValid() ? SelCurrent() : m_layout.weekStart();
    TSchedItem *found = m_layout.tabTarget(FocusedItem(), current, forward);
    if (!found)
        return true;
    DeselectItems();
    SelectItem(found, true);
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
    const WeekHitRecord hit = m_layout.hitTest(point);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shiftOrCtrl = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    if (hit.day < 0)
        return;
    if (event->button() == Qt::RightButton) {
        SetRightOnItem(hit.isItemPart());
        if (hit.isItemPart() && !SelectedItems().contains(hit.item)) {
            DeselectItems();
            SelectItem(hit.item, true);
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool onItemOrButton =
        hit.part == wpItemLine || hit.part == wpMoreDown || hit.part == wpMoreUp;
    if (!(onItemOrButton && shiftOrCtrl))
        DeselectItems();
    SelectClickedDay(hit.date, shiftOrCtrl && !onItemOrButton);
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

void TSchedWeekView::mouseDoubleClickEvent(QMouseEvent *event)
{
    CancelPendingEdit();
    if (event->button() != Qt::LeftButton || ReadOnly())
        return;
    const WeekHitRecord hit = m_layout.hitTest(event->position().toPoint());
    if (hit.isItemPart() && CanItemChange(hit.item))
        Q_EMIT OnEditItem(hit.item);
    else if (hit.part == wpDayBox || hit.part == wpDayHeader)
        Q_EMIT OnNewItem();
}

} // namespace tolvane::scheduler
