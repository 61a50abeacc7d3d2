#include "scheduler/ui/SchedDaysView.h"

#include "scheduler/core/HintText.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/SchedItemDelete.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace tolvane::scheduler {

namespace {

QFont viewFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 8);
}

} // namespace

SchedDaysView::SchedDaysView(QWidget *parent)
    : QWidget(parent), m_colors(palette()), m_metrics(viewFont(), viewFont()),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setFont(viewFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(400, 300);
    m_editTimer.setSingleShot(true);
    m_editTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_editTimer, &QTimer::timeout, this, &SchedDaysView::PendingEditTick);
    m_dragScrollTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_dragScrollTimer, &QTimer::timeout, this, &SchedDaysView::DragScrollTick);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollBarMoved(value);
        // While the thumb is dragged a hint beside it names the week it has reached.
        if (m_scrollBar->isSliderDown())
            QToolTip::showText(m_scrollBar->mapToGlobal(QPoint(0, m_scrollBar->height() / 2)),
                               schedDateText(FirstShownDay(), QStringLiteral("d MMMM yyyy")),
                               m_scrollBar);
    });
    connect(m_scrollBar, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
}

SchedDaysView::~SchedDaysView()
{
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
}

void SchedDaysView::SetServer(TSchedServer *server)
{
    if (server == m_server)
        return;
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
    m_server = server;
    if (m_server) {
        connect(m_server, &TSchedServer::Notify, this, &SchedDaysView::ServerNotify);
        connect(m_server, &QObject::destroyed, this, &SchedDaysView::ServerGone);
    }
    ServerNotify(ncItemsCleared, nullptr);
}

// The store went with its items, telling no one: forget every item it held.
void SchedDaysView::ServerGone()
{
    m_selectedItems.clear();
    m_focusedItem = nullptr;
    m_editItem = nullptr;
    if (m_editor)
        m_editor->hide();
    m_drag.reset();
    ReloadItems();
}

void SchedDaysView::ServerNotify(int code, TSchedItem *item)
{
    switch (code) {
    case ncItemsCleared:
        m_selectedItems.clear();
        m_focusedItem = nullptr;
        EndInplaceEdit(true);
        EndDrag();
        ReloadItems();
        break;
    case ncItemDeleted:
        m_selectedItems.removeAll(item);
        if (m_focusedItem == item)
            m_focusedItem = nullptr;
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

void SchedDaysView::SetOptions(TSchedOptions options)
{
    if (options == m_options)
        return;
    m_options = options;
    m_scrollBar->setTracking(options & soTrackScroll);
    update();
}

void SchedDaysView::SetOnCanShow(std::function<bool(TSchedItem *)> canShow)
{
    m_canShow = std::move(canShow);
    ReloadItems();
}

void SchedDaysView::SetDateTimeFormat(const TSchedDateTimeFormat &format)
{
    if (format == m_dateTimeFormat)
        return;
    m_dateTimeFormat = format;
    ReloadItems();
}

void SchedDaysView::SetImages(const QList<QPixmap> &images)
{
    m_images = images;
    update();
}

void SchedDaysView::SetImageIndexes(const TSchedImageIndexes &indexes)
{
    if (indexes == m_imageIndexes)
        return;
    m_imageIndexes = indexes;
    update();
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

void SchedDaysView::SetHideSelection(bool hide)
{
    if (hide == m_hideSelection)
        return;
    m_hideSelection = hide;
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
    return m_anchor.isValid() && SelStart() <= day && day <= SelFinish();
}

void SchedDaysView::SetSelection(const QDate &anchor, const QDate &current)
{
    if (anchor == m_anchor && current == m_current)
        return;
    m_anchor = anchor;
    m_current = current;
    Q_EMIT OnSelectionChange();
    if (current.isValid())
        ShowSelectedDay(current);
    update();
}

void SchedDaysView::SelectItem(TSchedItem *item, bool on)
{
    if (!item) {
        DeselectItems();
        return;
    }
    m_selectedItems.removeAll(item);
    TSchedItem *focused = m_focusedItem;
    if (on) {
        m_selectedItems.append(item);
        m_focusedItem = item;
    } else if (m_focusedItem == item) {
        m_focusedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
    }
    update();
    if (focused != m_focusedItem)
        Q_EMIT OnSelectItem(m_focusedItem);
}

void SchedDaysView::DeselectItems()
{
    if (m_selectedItems.isEmpty() && !m_focusedItem)
        return;
    m_selectedItems.clear();
    const bool hadFocus = m_focusedItem;
    m_focusedItem = nullptr;
    update();
    if (hadFocus)
        Q_EMIT OnSelectItem(nullptr);
}

void SchedDaysView::DeleteItem(TSchedItem *item)
{
    if (m_server)
        deleteSchedItem(*m_server, item);
}

bool SchedDaysView::ShowsFocus() const
{
    return hasFocus() || (m_editor && m_editor->hasFocus());
}

QSize SchedDaysView::ClientSize() const
{
    return QSize(width() - m_scrollBar->sizeHint().width(), height());
}

void SchedDaysView::SetScrollRange(const QDate &minWeek, const QDate &maxWeek, const QDate &shown,
                                   int pageDays)
{
    const QSignalBlocker blocker(m_scrollBar);
    m_scrollBar->setRange(0, int(std::max<qint64>(0, minWeek.daysTo(maxWeek))));
    m_scrollBar->setSingleStep(7);
    m_scrollBar->setPageStep(pageDays);
    m_scrollBar->setValue(int(minWeek.daysTo(shown)));
}

bool SchedDaysView::CanItemChange(TSchedItem *item) const
{
    if (m_readOnly)
        return false;
    return !item || !m_onCanItemChange || m_onCanItemChange(item);
}

bool SchedDaysView::OwnerTookMoreClick(const QDate &day, bool up, bool byMouse) const
{
    return m_onMoreClick && m_onMoreClick(day, up, byMouse);
}

// Keys ---------------------------------------------------------------------------------------

bool SchedDaysView::KeyEnter()
{
    if (!m_server || m_readOnly)
        return false;
    if (m_focusedItem) {
        Q_EMIT OnEditItem(m_focusedItem);
        return true;
    }
    EndInplaceEdit(false);
    BeginNewItem();
    if (m_newItem && EditRect(m_newItem.get()).isEmpty())
        EndInplaceEdit(true);
    return true;
}

bool SchedDaysView::KeyDelete()
{
    if (!m_server || m_readOnly)
        return false;
    deleteSchedItems(*m_server, ItemsToDelete());
    return true;
}

bool SchedDaysView::KeyEscape()
{
    m_tracking = false;
    if (!m_drag)
        return false;
    EndDrag();
    return true;
}

void SchedDaysView::KeyF2()
{
    if ((m_options & soWantF2Key) && m_focusedItem && !m_readOnly &&
        !EditRect(m_focusedItem).isEmpty())
        ShowInplaceEditor(m_focusedItem);
}

// Typing in place ----------------------------------------------------------------------------

// A new session over the selected days, from midnight of the first to midnight after the last;
// the view owns it until its caption is accepted.
void SchedDaysView::BeginNewItem()
{
    if (!m_anchor.isValid())
        return;
    m_newItem = std::make_unique<TSchedItem>();
    m_newItem->SetStart(startOfDay(SelStart()));
    m_newItem->SetFinish(startOfDay(SelFinish().addDays(1)));
    m_newItem->SetKind(2);
    m_newItem->SetAlarmSoundPath(m_server->AlarmSoundPath());
    m_selectedItems = {m_newItem.get()};
    m_focusedItem = m_newItem.get();
    ReloadItems();
    ShowInplaceEditor(m_newItem.get());
}

void SchedDaysView::ShowInplaceEditor(TSchedItem *item)
{
    if (!m_editor) {
        m_editor = new InplaceEditor(this);
        m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        connect(m_editor, &InplaceEditor::accepted, this, [this] { EndInplaceEdit(false); });
        connect(m_editor, &InplaceEditor::cancelled, this, [this] { EndInplaceEdit(true); });
    }
    if (RevealItem(item))
        update();
    const QRect rect = EditRect(item);
    if (rect.isEmpty())
        return;
    m_editItem = item;
    m_editor->setGeometry(rect);
    m_editor->setPlainText(item->Caption());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

void SchedDaysView::EndInplaceEdit(bool cancel)
{
    const bool editing = m_editor && m_editor->isVisible();
    TSchedItem *item = std::exchange(m_editItem, nullptr);
    if (editing) {
        m_editor->hide();
        setFocus();
    }
    if (m_newItem && (!editing || item == m_newItem.get())) {
        if (cancel || !m_server || !editing) {
            m_selectedItems.removeAll(m_newItem.get());
            if (m_focusedItem == m_newItem.get())
                m_focusedItem = nullptr;
            m_newItem.reset();
            ReloadItems();
            return;
        }
        // From here the store owns the new session; the main window stores it.
        item->SetCaption(m_editor->toPlainText());
        m_server->AddItem(m_newItem.release());
        SelectItem(item, true);
        return;
    }
    if (editing && item && !cancel)
        item->SetCaption(m_editor->toPlainText());
}

void SchedDaysView::PendingEditTick()
{
    if (!m_focusedItem || !m_server || !m_server->Contains(m_focusedItem))
        return;
    if (QApplication::mouseButtons() & Qt::LeftButton)
        m_editOnRelease = true;
    else
        ShowInplaceEditor(m_focusedItem);
}

// Mouse --------------------------------------------------------------------------------------

void SchedDaysView::PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                              Qt::KeyboardModifiers mods, Qt::MouseButton button)
{
    const bool wasSelected = m_selectedItems.contains(item);
    if ((mods & Qt::ControlModifier) && wasSelected) {
        SelectItem(item, false);
        return;
    }
    SelectItem(item, true);
    if (button != Qt::LeftButton || !CanItemChange(item) ||
        (mods & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    m_dragMode = mode;
    m_movesSincePress = 0;
    if (EditRect(item).contains(point) && (wasSelected || (m_options & soInstantEdit)))
        m_editTimer.start();
}

void SchedDaysView::SelectClickedDay(const QDate &day, bool extend)
{
    SetSelection(extend && m_anchor.isValid() ? m_anchor : day, day);
}

void SchedDaysView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(m_readOnly ? Qt::ArrowCursor : CursorAt(point));
        return;
    }
    if (m_tracking) {
        TrackTo(point);
        return;
    }
    // The first move after a click is the hand settling; later ones start the drag.
    if (!m_drag && m_dragMode != dmNone && m_focusedItem && ++m_movesSincePress >= 2)
        StartDrag();
    if (m_drag) {
        UpdateDragCursor(event->modifiers() & Qt::ControlModifier);
        DragTo(point);
    }
}

void SchedDaysView::UpdateDragCursor(bool ctrl)
{
    if (!m_drag)
        return;
    if (ctrl && m_drag->mode() == dmMove)
        setCursor(Qt::DragCopyCursor);
    else
        setCursor(m_drag->mode() == dmMove ? Qt::SizeAllCursor : Qt::SizeHorCursor);
}

void SchedDaysView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateDragCursor(false);
    QWidget::keyReleaseEvent(event);
}

void SchedDaysView::DragTo(const QPoint &point)
{
    m_dragPoint = point;
    if (const QDate day = DayAt(point); day.isValid() && m_focusedItem) {
        // Sessions dragged by whole days keep their times of day.
        m_drag->moveTo(QDateTime(day, m_focusedItem->Start().time()));
        update();
    }
}

// Resting a drag at the top or the bottom edge brings in the week before or after, a week at
// each tick, slow enough to stop at the week wanted.
void SchedDaysView::DragScrollTick()
{
    if (!m_drag)
        return;
    const int zone = m_metrics.textHeight() + 6;
    if (m_dragPoint.y() < zone)
        ScrollWeeks(-1);
    else if (m_dragPoint.y() >= height() - zone)
        ScrollWeeks(1);
    else
        return;
    DragTo(m_dragPoint);
}

void SchedDaysView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag)
        DropDrag(event->modifiers() & Qt::ControlModifier);
    m_tracking = false;
    m_dragMode = dmNone;
    if (std::exchange(m_editOnRelease, false) && m_focusedItem)
        ShowInplaceEditor(m_focusedItem);
}

void SchedDaysView::StartDrag()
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
    if (m_options & soDragScroll)
        m_dragScrollTimer.start();
}

void SchedDaysView::DropDrag(bool copy)
{
    const ItemDrag drag = *m_drag;
    EndDrag();
    if (!m_server)
        return;
    TSchedItem *selected = drag.drop(*m_server, copy, m_focusedItem);
    if (selected && m_server->Contains(selected))
        SelectItem(selected, true);
}

void SchedDaysView::EndDrag()
{
    m_dragScrollTimer.stop();
    m_dragMode = dmNone;
    if (!m_drag)
        return;
    m_drag.reset();
    unsetCursor();
    update();
}

void SchedDaysView::wheelEvent(QWheelEvent *event)
{
    ScrollWeeks(event->angleDelta().y() > 0 ? -1 : 1);
    event->accept();
}

void SchedDaysView::resizeEvent(QResizeEvent *)
{
    EndInplaceEdit(false);
    const int scrollWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - scrollWidth, 0, scrollWidth, height());
    ReloadItems();
}

void SchedDaysView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = m_itemPopup && m_focusedItem && m_rightOnItem ? m_itemPopup : m_popupMenu;
    if (menu)
        menu->popup(event->globalPos());
}

QString SchedDaysView::ItemHint(const TSchedItem &item, int room) const
{
    const QDateTime finish = std::min(itemFinish(item), itemStart(item).addDays(1));
    const QString text = m_dateTimeFormat.TimeRange(itemStart(item), finish) + item.Caption();
    if (fontMetrics().horizontalAdvance(text) <= room)
        return {};
    return wrapHintText(text, m_hintMaxWidth, m_metrics);
}

QString SchedDaysView::DateHint(const QDate &day) const
{
    return wrapHintText(m_dateTimeFormat.HintDate(day), m_hintMaxWidth, m_metrics);
}

bool SchedDaysView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QRect part;
    const QString hint = m_drag ? QString() : HintAt(help->pos(), part);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), hint, this, part);
    }
    return true;
}

void SchedDaysView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void SchedDaysView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SchedDaysView::TrackTo(const QPoint &point)
{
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
