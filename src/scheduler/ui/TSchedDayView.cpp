#include "scheduler/ui/TSchedDayView.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/SchedItemDelete.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QToolTip>

namespace tolvane::scheduler {

namespace {

constexpr int barWidth = 6;
constexpr int hintLength = 256;

QFont viewFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 8);
}

bool isSlotPart(TDayPart part)
{
    return part == dpSlotCell || part == dpSlotTimeBar || part == dpSlotArea || part == dpRuler;
}

} // namespace

TSchedDayView::TSchedDayView(QWidget *parent)
    : QWidget(parent), m_colors(palette()), m_metrics(viewFont(), viewFont()), m_layout(m_metrics),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("SchedDayView"));
    setFont(viewFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(400, 300);
    m_layout.setTopTime(m_workStart);
    m_editTimer.setSingleShot(true);
    m_editTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_editTimer, &QTimer::timeout, this, &TSchedDayView::PendingEditTick);
    m_dragScrollTimer.setInterval(32);
    connect(&m_dragScrollTimer, &QTimer::timeout, this, &TSchedDayView::DragScrollTick);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &TSchedDayView::SetTopSlot);
    connect(&m_moreTimer, &QTimer::timeout, this, [this] { ScrollLines(m_moreStep); });
}

TSchedDayView::~TSchedDayView()
{
    EndDrag();
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
}

void TSchedDayView::SetServer(TSchedServer *server)
{
    if (server == m_server)
        return;
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
    m_server = server;
    if (m_server) {
        connect(m_server, &TSchedServer::Notify, this, &TSchedDayView::ServerNotify);
        connect(m_server, &QObject::destroyed, this, &TSchedDayView::ServerGone);
    }
    ServerNotify(ncItemsCleared, nullptr);
}

// The store went with its items, telling no one: forget every item it held.
void TSchedDayView::ServerGone()
{
    m_selectedItem = nullptr;
    m_editItem = nullptr;
    if (m_editor)
        m_editor->hide();
    m_drag.reset();
    m_layout.clearItems();
    update();
}

void TSchedDayView::ServerNotify(int code, TSchedItem *item)
{
    switch (code) {
    case ncItemsCleared:
        DeselectItems();
        EndInplaceEdit(true);
        EndDrag();
        ReloadItems();
        break;
    case ncItemDeleted:
        if (m_selectedItem == item)
            m_selectedItem = nullptr;
        m_layout.selectedItems().remove(item);
        if (m_editItem == item) {
            m_editItem = nullptr;
            m_editor->hide();
        }
        EndDrag();
        break;
    default:
        EndDrag();
        ReloadItems();
        break;
    }
}

void TSchedDayView::ReloadItems()
{
    if (m_server)
        m_layout.reload(*m_server, {}, m_newItem.get());
    else
        m_layout.clearItems();
    UpdateScrollBar();
    update();
}

void TSchedDayView::UpdateScrollBar()
{
    const QSignalBlocker blocker(m_scrollBar);
    m_scrollBar->setRange(0, std::max(0, m_layout.slotsPerDay() - m_layout.fittingRows()));
    m_scrollBar->setPageStep(std::max(1, m_layout.visibleRows()));
    m_scrollBar->setValue(m_layout.topSlot());
}

void TSchedDayView::SetDays(const QList<QDate> &days)
{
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
    if (!m_layout.setTopTime(time))
        return;
    UpdateScrollBar();
    update();
    Q_EMIT OnTopTimeChange();
}

void TSchedDayView::SetTopSlot(int slot)
{
    SetTopTime(QTime::fromMSecsSinceStartOfDay(std::clamp(slot, 0, m_layout.slotsPerDay() - 1) *
                                               m_layout.timeInterval() * 60'000));
}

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

void TSchedDayView::SetHideSelection(bool hide)
{
    if (hide == m_hideSelection)
        return;
    m_hideSelection = hide;
    update();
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

QDateTime TSchedDayView::SelStart() const
{
    return m_selAnchor.isValid() ? std::min(m_selAnchor, m_selEnd) : QDateTime();
}

QDateTime TSchedDayView::SelFinish() const
{
    if (!m_selAnchor.isValid())
        return {};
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

void TSchedDayView::SelectItem(TSchedItem *item)
{
    m_layout.selectedItems() = {item};
    update();
    if (m_selectedItem == item)
        return;
    m_selectedItem = item;
    Q_EMIT OnSelectItem(item);
}

void TSchedDayView::DeselectItems()
{
    m_layout.selectedItems().clear();
    if (!m_selectedItem)
        return;
    m_selectedItem = nullptr;
    update();
    Q_EMIT OnSelectItem(nullptr);
}

// An item's day (a long item) or its time range on its first day becomes the selection.
void TSchedDayView::SelectItemRange(TSchedItem *item)
{
    const QDateTime start = std::min(item->Start(), item->Finish());
    const QDate day = start.date();
    if (DayLayout::isStripItem(*item)) {
        for (int column = 0; column < m_layout.columns().size(); ++column)
            if (m_layout.columns().at(column).date == day)
                m_layout.selectColumns(column, column);
        SetSelectionSlots({}, {});
        return;
    }
    const TimeRange times{start, std::max(item->Start(), item->Finish())};
    const int last = m_layout.endSlot(times, day) - 1;
    SetSelectionSlots(SlotDateTime(start), m_layout.slotStart(day, last));
}

bool TSchedDayView::CanItemChange() const
{
    return !m_readOnly;
}

void TSchedDayView::DeleteItem(TSchedItem *item)
{
    if (m_server)
        deleteSchedItem(*m_server, item);
}

void TSchedDayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DayPaintState state{m_colors, palette(), font(), m_metrics.hourFont()};
    state.focused = hasFocus() || (m_editor && m_editor->hasFocus());
    state.hideSelection = m_hideSelection;
    state.selStart = SelStart();
    state.selFinish = m_selAnchor.isValid() ? std::max(m_selAnchor, m_selEnd) : QDateTime();
    state.workDays = m_workDays;
    state.workStart = m_workStart;
    state.workFinish = m_workFinish;
    if (m_drag)
        state.dragged = m_drag->landing();
    state.customDraw = m_onCustomDraw;
    state.customDrawItem = m_onCustomDrawItem;
    paintDayView(painter, m_layout, state);
}

void TSchedDayView::resizeEvent(QResizeEvent *)
{
    EndInplaceEdit(false);
    const int scrollWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - scrollWidth, 0, scrollWidth, height());
    m_layout.setClientSize(QSize(width() - scrollWidth, height()));
    UpdateScrollBar();
}

void TSchedDayView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TSchedDayView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TSchedDayView::wheelEvent(QWheelEvent *event)
{
    ScrollLines(event->angleDelta().y() > 0 ? -1 : 1);
    event->accept();
}

bool TSchedDayView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A session's hint: its times and caption, when they do not fit in it.
    const auto *help = static_cast<QHelpEvent *>(event);
    const SchedHitRecord hit = m_layout.hitTest(help->pos());
    if (hit.part == dpTimedItem && !m_drag) {
        const QString text =
            timeRangeText(hit.item->Start(), hit.item->Finish()) + hit.item->Caption();
        if (fontMetrics().horizontalAdvance(text) > hit.rect.width() - 4) {
            QToolTip::showText(help->globalPos(), text.left(hintLength), this, hit.rect);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

// Typing in place --------------------------------------------------------------------------

void TSchedDayView::BeginNewItem()
{
    if (!m_selAnchor.isValid())
        return;
    m_newItem = std::make_unique<TSchedItem>();
    m_newItem->SetStart(SelStart());
    m_newItem->SetFinish(SelFinish());
    m_newItem->SetKind(2);
    m_newItem->SetAlarmSoundPath(m_server->AlarmSoundPath());
    m_selectedItem = m_newItem.get();
    m_layout.selectedItems() = {m_newItem.get()};
    ReloadItems();
}

QRect TSchedDayView::EditRect(TSchedItem *item) const
{
    for (const StripEntry &entry : m_layout.stripEntries())
        if (entry.item == item)
            return m_layout.stripItemRect(entry).adjusted(2, 2, -2, -2);
    for (int column = 0; column < m_layout.columns().size(); ++column)
        for (const DayEntry &entry : m_layout.columnEntries(column))
            if (entry.item == item)
                return m_layout.timedItemRect(column, entry).adjusted(barWidth + 1, 1, -1, -1);
    return {};
}

void TSchedDayView::ShowInplaceEditor(TSchedItem *item)
{
    if (!m_editor) {
        m_editor = new InplaceEditor(this);
        connect(m_editor, &InplaceEditor::accepted, this, [this] { EndInplaceEdit(false); });
        connect(m_editor, &InplaceEditor::cancelled, this, [this] { EndInplaceEdit(true); });
    }
    const bool strip = DayLayout::isStripItem(*item);
    if (!strip)
        ScrollToSlot(m_layout.slotOf(std::min(item->Start(), item->Finish()).time()));
    m_editItem = item;
    m_editor->setLineWrapMode(strip ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    m_editor->setGeometry(EditRect(item));
    m_editor->setPlainText(item->Caption());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

void TSchedDayView::EndInplaceEdit(bool cancel)
{
    if (!m_editor || !m_editor->isVisible())
        return;
    const QString text = m_editor->toPlainText();
    TSchedItem *item = std::exchange(m_editItem, nullptr);
    m_editor->hide();
    setFocus();
    if (item && item == m_newItem.get()) {
        if (cancel || !m_server) {
            m_selectedItem = nullptr;
            m_newItem.reset();
            ReloadItems();
            return;
        }
        // From here the store owns the new session; the main window stores it.
        item->SetCaption(text);
        m_server->AddItem(m_newItem.release());
        SelectItem(item);
        SelectItemRange(item);
    } else if (item && !cancel) {
        item->SetCaption(text);
    }
}

void TSchedDayView::PendingEditTick()
{
    if (!m_selectedItem || !m_server || !m_server->Contains(m_selectedItem))
        return;
    if (QApplication::mouseButtons() & Qt::LeftButton)
        m_editOnRelease = true;
    else
        ShowInplaceEditor(m_selectedItem);
}

// Mouse ------------------------------------------------------------------------------------

void TSchedDayView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    EndInplaceEdit(false);
    const QPoint point = event->position().toPoint();
    const SchedHitRecord hit = m_layout.hitTest(point);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shiftOrCtrl = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!(hit.isItemPart() && shiftOrCtrl))
        DeselectItems();
    if (hit.isItemPart()) {
        if ((mods & Qt::ControlModifier) && hit.selected) {
            m_layout.selectedItems().remove(hit.item);
            if (m_selectedItem == hit.item)
                m_selectedItem = nullptr;
            update();
            return;
        }
        m_layout.selectedItems().insert(hit.item);
        if (m_selectedItem != hit.item) {
            m_selectedItem = hit.item;
            Q_EMIT OnSelectItem(hit.item);
        }
        update();
        if (event->button() != Qt::LeftButton || !CanItemChange() || shiftOrCtrl)
            return;
        m_dragMode = m_layout.dragModeAt(hit, point);
        m_movesSincePress = 0;
        if (EditRect(hit.item).contains(point))
            m_editTimer.start();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (hit.part == dpColumnHeader) {
        const auto &columns = m_layout.columns();
        const auto selected = std::find_if(columns.cbegin(), columns.cend(),
                                           [](const DayColumn &c) { return c.selected; });
        const int from = (mods & Qt::ShiftModifier) && selected != columns.cend()
                             ? int(selected - columns.cbegin())
                             : hit.column;
        m_layout.selectColumns(from, hit.column);
        SetSelectionSlots({}, {});
        update();
        return;
    }
    if (hit.part == dpMoreUp || hit.part == dpMoreDown) {
        // Held down, the button goes on scrolling at the keyboard's repeat rate.
        m_moreStep = hit.part == dpMoreUp ? -1 : 1;
        ScrollLines(m_moreStep);
        m_moreTimer.start(1000 / std::max(1, QApplication::styleHints()->keyboardAutoRepeatRate()));
        return;
    }
    if (isSlotPart(hit.part) && hit.slot >= 0) {
        const QDate day = hit.column >= 0         ? hit.dateTime.date()
                          : m_selAnchor.isValid() ? m_selEnd.date()
                                                  : m_layout.columns().first().date;
        const QDateTime slot = m_layout.slotStart(day, hit.slot);
        m_layout.selectColumns(-1, -1);
        const bool keepAnchor = (mods & Qt::ShiftModifier) && m_selAnchor.isValid();
        SetSelectionSlots(keepAnchor ? m_selAnchor : slot, slot);
        m_tracking = true;
    }
}

void TSchedDayView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_editTimer.stop();
    if (event->button() != Qt::LeftButton)
        return;
    const SchedHitRecord hit = m_layout.hitTest(event->position().toPoint());
    if (m_readOnly)
        return;
    if (hit.isItemPart())
        Q_EMIT OnEditItem(hit.item);
    else if (isSlotPart(hit.part) || hit.part == dpStripArea)
        Q_EMIT OnNewItem();
}

void TSchedDayView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        SetCursorAt(point);
        return;
    }
    if (m_tracking) {
        const SchedHitRecord hit = m_layout.hitTest(point);
        if (hit.part == dpColumnHeader || hit.part == dpStripItem || hit.part == dpStripArea) {
            m_layout.selectColumns(hit.column, hit.column);
            update();
        } else if (hit.column >= 0 && hit.slot >= 0) {
            SetSelectionSlots(m_selAnchor, hit.dateTime);
            if (hit.slot == m_layout.topSlot())
                ScrollLines(-1);
            else if (hit.slot == m_layout.topSlot() + m_layout.visibleRows() - 1)
                ScrollLines(1);
        }
        return;
    }
    if (m_drag) {
        UpdateDrag(point);
        return;
    }
    // The first move after a click is the hand settling; later ones start the drag.
    if (m_dragMode != dmNone && m_selectedItem && ++m_movesSincePress >= 2) {
        StartDrag();
        UpdateDrag(point);
    }
}

void TSchedDayView::mouseReleaseEvent(QMouseEvent *event)
{
    m_moreTimer.stop();
    if (m_drag)
        DropDrag(event->modifiers() & Qt::ControlModifier);
    m_tracking = false;
    m_dragMode = dmNone;
    if (std::exchange(m_editOnRelease, false) && m_selectedItem)
        ShowInplaceEditor(m_selectedItem);
}

void TSchedDayView::SetCursorAt(const QPoint &point)
{
    const SchedHitRecord hit = m_layout.hitTest(point);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!m_readOnly && hit.isItemPart()) {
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
            shape = hit.part == dpItemLeftBar || hit.part == dpItemTimeBar ? Qt::SizeAllCursor
                                                                           : Qt::ArrowCursor;
        }
    }
    setCursor(shape);
}

// Dragging ---------------------------------------------------------------------------------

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
    m_dragScrollTimer.start();
}

void TSchedDayView::UpdateDrag(const QPoint &point)
{
    m_dragPoint = point;
    const SchedHitRecord hit = m_layout.hitTest(point);
    if (!m_drag || hit.column < 0 || !hit.dateTime.isValid())
        return;
    m_drag->moveTo(hit.dateTime);
    update();
}

void TSchedDayView::DropDrag(bool copy)
{
    const ItemDrag drag = *m_drag;
    EndDrag();
    if (!m_server)
        return;
    TSchedItem *selected = drag.drop(*m_server, copy, m_selectedItem);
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
    m_drag.reset();
    update();
}

void TSchedDayView::DragScrollTick()
{
    if (!m_drag)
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
