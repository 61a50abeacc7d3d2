/*
 * Holds the behaviour the concrete views share, while they supply layout, hit areas and drop
 * handling through the virtual methods. The selection, the focused item and the edited item are
 * plain pointers into the store, so ServerNotify and ServerGone must drop them before the items
 * are freed or used again. The exception is a session being typed in place, which the view owns
 * until EndInplaceEdit hands it to the store. Enter leads through BeginNewItem and
 * ShowInplaceEditor to the editor, whose accepted and cancelled signals both end in
 * EndInplaceEdit.
 */
#include "scheduler/ui/TCustomSchedView.h"

#include "platform/core/Messages.h"
#include "scheduler/core/HintText.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/SchedItemDelete.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

namespace tolvane::scheduler {

namespace {

// One font serves both the widget and its text measuring, so that widths computed from m_metrics
// match the widget's font.
QFont viewFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 8);
}

} // namespace

TCustomSchedView::TCustomSchedView(QWidget *parent)
    : QWidget(parent), m_metrics(viewFont(), viewFont()),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setFont(viewFont());
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so a derived view has to paint its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(400, 300);
    m_editTimer.setSingleShot(true);
    // The caption edit waits out a double click, which gives CancelPendingEdit time to stop it.
    m_editTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_editTimer, &QTimer::timeout, this, &TCustomSchedView::PendingEditTick);
    m_dragScrollTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_dragScrollTimer, &QTimer::timeout, this, [this] { DragScrollTick(); });
}

TCustomSchedView::~TCustomSchedView()
{
    // m_server is already null here if the store went first.
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
}

// Moves the view to another store, or to none with nullptr. The closing ncItemsCleared makes the
// view forget the old store's items and load the new ones, so m_server has to be set before it.
void TCustomSchedView::SetServer(TSchedServer *server)
{
    if (server == m_server)
        return;
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
    m_server = server;
    if (m_server) {
        connect(m_server, &TSchedServer::Notify, this, &TCustomSchedView::ServerNotify);
        connect(m_server, &QObject::destroyed, this, &TCustomSchedView::ServerGone);
    }
    ServerNotify(ncItemsCleared, nullptr);
}

// The store went with its items, telling no one: forget every item it held.
void TCustomSchedView::ServerGone()
{
    // The items are already freed, so pointers are cleared and never followed. DeselectItems and
    // EndInplaceEdit are not used, and no OnSelectItem goes out.
    m_selectedItems.clear();
    m_focusedItem = nullptr;
    SelectionChanged();
    m_editItem = nullptr;
    if (m_editor)
        m_editor->hide();
    m_drag.reset();
    ReloadItems();
}

void TCustomSchedView::ServerNotify(int code, TSchedItem *item)
{
    switch (code) {
    case ncItemsCleared:
        DeselectItems();
        EndInplaceEdit(true);
        EndDrag();
        ReloadItems();
        break;
    case ncItemDeleted:
        // The deleted item is compared by address in the selection, the focus and the edit. A drag
        // ends as well, since it may involve the item.
        if (m_selectedItems.removeAll(item) > 0)
            SelectionChanged();
        if (m_focusedItem == item)
            m_focusedItem = nullptr;
        if (m_editItem == item) {
            m_editItem = nullptr;
            // m_editor exists here, because m_editItem is set only after ShowInplaceEditor has
            // created it.
            m_editor->hide();
        }
        EndDrag();
        break;
    default:
        // Other changes keep the selection and a caption being typed.
        EndDrag();
        ReloadItems();
        break;
    }
}

void TCustomSchedView::SetOptions(TSchedOptions options)
{
    if (options == m_options)
        return;
    m_options = options;
    // Without tracking the scroll bar reports its value when the slider is released, not while it
    // moves.
    m_scrollBar->setTracking(options & soTrackScroll);
    OptionsChanged();
}

void TCustomSchedView::SetHideSelection(bool hide)
{
    if (hide == m_hideSelection)
        return;
    m_hideSelection = hide;
    update();
}

void TCustomSchedView::SetDateTimeFormat(const TSchedDateTimeFormat &format)
{
    if (format == m_dateTimeFormat)
        return;
    m_dateTimeFormat = format;
    ReloadItems();
}

void TCustomSchedView::SetImages(const QList<QPixmap> &images)
{
    m_images = images;
    update();
}

void TCustomSchedView::SetImageIndexes(const TSchedImageIndexes &indexes)
{
    if (indexes == m_imageIndexes)
        return;
    m_imageIndexes = indexes;
    update();
}

void TCustomSchedView::SetOnCanShow(std::function<bool(TSchedItem *)> canShow)
{
    m_canShow = std::move(canShow);
    ReloadItems();
}

void TCustomSchedView::SetItemSelected(TSchedItem *item, bool on)
{
    // Taking the item out first prevents duplicates and moves a reselected one to the end. With A,
    // B, C selected, adding A gives B, C, A with A focused; taking A out again returns the focus
    // to C.
    m_selectedItems.removeAll(item);
    TSchedItem *focused = m_focusedItem;
    if (on) {
        m_selectedItems.append(item);
        m_focusedItem = item;
    } else if (m_focusedItem == item) {
        m_focusedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
    }
    SelectionChanged();
    update();
    if (focused != m_focusedItem)
        Q_EMIT OnSelectItem(m_focusedItem);
}

void TCustomSchedView::SelectOnly(TSchedItem *item)
{
    m_selectedItems.clear();
    if (item)
        m_selectedItems.append(item);
    // SelectionChanged still sees the former focused item here; the focus is exchanged below,
    // before OnSelectItem is emitted. A null item clears both selection and focus.
    SelectionChanged();
    update();
    if (std::exchange(m_focusedItem, item) != item)
        Q_EMIT OnSelectItem(item);
}

void TCustomSchedView::DeselectItems()
{
    if (m_selectedItems.isEmpty() && !m_focusedItem)
        return;
    m_selectedItems.clear();
    SelectionChanged();
    // Remembered because the focus is cleared before the signal, so that a slot reading
    // FocusedItem() finds none.
    const bool hadFocus = m_focusedItem;
    m_focusedItem = nullptr;
    update();
    if (hadFocus)
        Q_EMIT OnSelectItem(nullptr);
}

void TCustomSchedView::DeleteItem(TSchedItem *item)
{
    if (m_server)
        deleteSchedItems(*m_server, {item});
}

void TCustomSchedView::DeleteItems(const QList<TSchedItem *> &items)
{
    // Needs a store; KeyDelete checks for one before it calls this.
    deleteSchedItems(*m_server, items);
}

bool TCustomSchedView::ShowsFocus() const
{
    // The caption editor takes the keyboard focus while typing, which still counts as the view
    // having it.
    return hasFocus() || (m_editor && m_editor->hasFocus());
}

QSize TCustomSchedView::ClientSize() const
{
    // Uses the same size hint as resizeEvent, so a view 400 wide with a hint of 16 has 384 left
    // for its content.
    return QSize(width() - m_scrollBar->sizeHint().width(), height());
}

bool TCustomSchedView::CanItemChange(TSchedItem *item) const
{
    if (m_readOnly)
        return false;
    // A null item asks about changes in general, so the owner's veto is not consulted.
    return !item || !m_onCanItemChange || m_onCanItemChange(item);
}

QString TCustomSchedView::ItemHint(const TSchedItem &item, int room) const
{
    // The hint's range is capped at one day: a session from Monday 09:00 to Wednesday 12:00 is
    // shown ending Tuesday 09:00. Text that fits gives an empty hint, for which event() shows no
    // tip.
    const QDateTime finish = std::min(itemFinish(item), itemStart(item).addDays(1));
    const QString text = m_dateTimeFormat.TimeRange(itemStart(item), finish) + item.Caption();
    if (fontMetrics().horizontalAdvance(text) <= room)
        return {};
    return wrapHintText(text, m_hintMaxWidth, m_metrics);
}

// Keys ---------------------------------------------------------------------------------------

bool TCustomSchedView::CommonKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && KeyEnter();
    case Qt::Key_Delete:
        return KeyDelete();
    case Qt::Key_Escape:
        return KeyEscape();
    case Qt::Key_Control:
        UpdateDragCursor(true);
        // Ctrl changes the drag cursor but is not taken, so the caller can still pass the key on.
        return false;
    case Qt::Key_F2:
        KeyF2();
        return true;
    default:
        return false;
    }
}

bool TCustomSchedView::KeyEnter()
{
    if (!m_server || m_readOnly)
        return false;
    if (m_focusedItem) {
        Q_EMIT OnEditItem(m_focusedItem);
        return true;
    }
    // A caption still being typed is accepted before a new session is begun. Without times for
    // one, BeginNewItem makes nothing and the key still counts as taken.
    EndInplaceEdit(false);
    BeginNewItem();
    if (!m_newItem)
        return true;
    // A new session that cannot show where its caption would be typed is dropped.
    ShowInplaceEditor(m_newItem.get());
    // ShowInplaceEditor leaves m_editItem alone when the edit rectangle is empty, which is how a
    // failed opening is noticed.
    if (m_editItem != m_newItem.get())
        EndInplaceEdit(true);
    return true;
}

bool TCustomSchedView::KeyDelete()
{
    if (!m_server || m_readOnly)
        return false;
    if (const QList<TSchedItem *> items = ItemsToDelete(); !items.isEmpty())
        DeleteItems(items);
    // Delete is taken even when there is nothing to delete.
    return true;
}

// Escape also drops a drag that a press made ready, so that moving on does not start it.
bool TCustomSchedView::KeyEscape()
{
    m_tracking = false;
    const bool dragging = m_drag.has_value();
    EndDrag();
    return dragging;
}

void TCustomSchedView::KeyF2()
{
    // The rectangle is tested before ShowInplaceEditor could scroll, so F2 does nothing for a
    // session out of sight.
    if ((m_options & soWantF2Key) && m_focusedItem && !m_readOnly &&
        !EditRect(m_focusedItem).isEmpty())
        ShowInplaceEditor(m_focusedItem);
}

void TCustomSchedView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateDragCursor(false);
    QWidget::keyReleaseEvent(event);
}

// Typing in place ----------------------------------------------------------------------------

// A new session over the selection; the view owns it until its caption is accepted.
void TCustomSchedView::BeginNewItem()
{
    QDateTime start;
    QDateTime finish;
    if (!NewItemTimes(start, finish))
        return;
    m_newItem = std::make_unique<TSchedItem>();
    m_newItem->SetStart(start);
    m_newItem->SetFinish(finish);
    m_newItem->SetKind(2);
    m_newItem->SetAlarmSoundPath(m_server->AlarmSoundPath());
    // Set directly, so OnSelectItem does not announce a session the store does not hold. The
    // reload follows so that the derived view can pick it up through NewItem() before its edit
    // rectangle is asked for.
    m_selectedItems = {m_newItem.get()};
    m_focusedItem = m_newItem.get();
    SelectionChanged();
    ReloadItems();
}

void TCustomSchedView::ShowInplaceEditor(TSchedItem *item)
{
    if (!m_editor) {
        m_editor = new InplaceEditor(this);
        connect(m_editor, &InplaceEditor::accepted, this, [this] { EndInplaceEdit(false); });
        connect(m_editor, &InplaceEditor::cancelled, this, [this] { EndInplaceEdit(true); });
    }
    // Revealing may scroll, so the rectangle is asked for afterwards.
    const bool wraps = RevealForEdit(item);
    const QRect rect = EditRect(item);
    if (rect.isEmpty())
        return;
    m_editItem = item;
    m_editor->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_editor->setGeometry(rect);
    m_editor->setPlainText(item->Caption());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

// Closes the editor and settles what was typed: a new session is added or dropped, an existing one
// has its changed caption written. It may be called with no edit open.
void TCustomSchedView::EndInplaceEdit(bool cancel)
{
    const bool editing = m_editor && m_editor->isVisible();
    TSchedItem *item = std::exchange(m_editItem, nullptr);
    if (editing) {
        m_editor->hide();
        setFocus();
    }
    if (m_newItem && (!editing || item == m_newItem.get())) {
        // A new session left without a visible editor is dropped even when cancel is false, since
        // there is no typed caption to take.
        if (cancel || !m_server || !editing) {
            m_selectedItems.removeAll(m_newItem.get());
            if (m_focusedItem == m_newItem.get())
                m_focusedItem = nullptr;
            SelectionChanged();
            m_newItem.reset();
            ReloadItems();
            return;
        }
        // The typed session leaves the selection until the store holds it: a session whose
        // write failed is freed and must never be selected, focused or painted.
        m_newItem->SetCaption(m_editor->toPlainText());
        m_selectedItems.removeAll(m_newItem.get());
        if (m_focusedItem == m_newItem.get())
            m_focusedItem = nullptr;
        // release() gives up ownership before the call. From here on the stored session is the one
        // in the result, not m_newItem.
        const Result<TSchedItem *> added = m_server->AddItem(m_newItem.release());
        if (!added) {
            SelectionChanged();
            ReloadItems();
            update();
            showFailure(notSaved(QStringLiteral("The session"), added.failure()));
            return;
        }
        NewItemStored(*added);
        return;
    }
    // The item may have left the store while its caption was typed. The new caption goes into a
    // copy of the record, so a failed write leaves the item as it was, and an unchanged caption
    // writes nothing.
    if (editing && item && !cancel && m_server && m_server->Contains(item)) {
        TSchedItemRec typed = item->Rec();
        typed.Caption = m_editor->toPlainText();
        if (typed.Caption == item->Caption())
            return;
        if (const Result<> changed = m_server->ChangeItem(*item, typed); !changed) {
            // The item kept its stored caption; the view shows it again before the message.
            update();
            showFailure(notSaved(QStringLiteral("The session"), changed.failure()));
        }
    }
}

void TCustomSchedView::PendingEditTick()
{
    // The focused session can change or vanish while the timer runs, and a new one still being
    // typed is not in the store.
    if (!m_focusedItem || !m_server || !m_server->Contains(m_focusedItem))
        return;
    if (QApplication::mouseButtons() & Qt::LeftButton)
        m_editOnRelease = true;
    else
        ShowInplaceEditor(m_focusedItem);
}

// Events -------------------------------------------------------------------------------------

void TCustomSchedView::resizeEvent(QResizeEvent *)
{
    // The editor sits at a rectangle of the old size, so the caption is accepted before the layout
    // changes.
    EndInplaceEdit(false);
    const int scrollWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - scrollWidth, 0, scrollWidth, height());
    ClientResized();
}

bool TCustomSchedView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QRect part;
    // No hint shows during a drag. Otherwise `part` limits the tip: it disappears when the mouse
    // leaves that rectangle.
    const QString hint = m_drag ? QString() : HintAt(help->pos(), part);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), hint, this, part);
    }
    return true;
}

void TCustomSchedView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // What ShowsFocus() answers may have changed, so the view repaints.
    update();
}

void TCustomSchedView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tolvane::scheduler
