#pragma once

#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedOptions.h"
#include "scheduler/core/TSchedImageIndexes.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/FontTextMetrics.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QScrollBar;

namespace tolvane::scheduler {

class InplaceEditor;

// What the day, week and month views share: they show the store's sessions, keep a selection
// of sessions with a focused one, type a caption in place, delete the selected sessions, drag
// them, and ask the owner to edit (OnEditItem, OnNewItem). They write nothing but the store's
// items; the main window stores what changed.
class TCustomSchedView : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomSchedView(QWidget *parent = nullptr);
    ~TCustomSchedView() override;

    TSchedServer *Server() const { return m_server; }
    void SetServer(TSchedServer *server);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    TSchedOptions Options() const { return m_options; }
    void SetOptions(TSchedOptions options);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);
    int HintMaxWidth() const { return m_hintMaxWidth; }
    void SetHintMaxWidth(int width) { m_hintMaxWidth = width; }
    const TSchedDateTimeFormat &DateTimeFormat() const { return m_dateTimeFormat; }
    void SetDateTimeFormat(const TSchedDateTimeFormat &format);
    // The owner's images for the marks and the more buttons, and which image stands for which.
    const QList<QPixmap> &Images() const { return m_images; }
    void SetImages(const QList<QPixmap> &images);
    const TSchedImageIndexes &ImageIndexes() const { return m_imageIndexes; }
    void SetImageIndexes(const TSchedImageIndexes &indexes);

    // The selected sessions in the order they were selected; the focused one is the last
    // selected.
    const QList<TSchedItem *> &SelectedItems() const { return m_selectedItems; }
    TSchedItem *FocusedItem() const { return m_focusedItem; }
    void DeselectItems();

    // Deletes the item, asking first whether to delete its whole series.
    void DeleteItem(TSchedItem *item);

    // The menu for a session the right button went down on, and the view's own menu.
    void SetItemPopup(QMenu *menu) { m_itemPopup = menu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // The owner may hide sessions and veto a change of the focused one.
    void SetOnCanShow(std::function<bool(TSchedItem *)> canShow);
    void SetOnCanItemChange(std::function<bool(TSchedItem *)> canChange)
    {
        m_onCanItemChange = std::move(canChange);
    }

Q_SIGNALS:
    void OnEditItem(tolvane::scheduler::TSchedItem *item);
    void OnNewItem();
    void OnSelectionChange();
    void OnSelectItem(tolvane::scheduler::TSchedItem *item);

protected:
    virtual void ReloadItems() = 0;
    // Where a session's caption is typed; empty when the session does not show.
    virtual QRect EditRect(TSchedItem *item) const = 0;
    // The hint at a point and the part it belongs to.
    virtual QString HintAt(const QPoint &point, QRect &part) const = 0;
    // The times a session typed in place covers: the selection's; false without one.
    virtual bool NewItemTimes(QDateTime &start, QDateTime &finish) const = 0;
    // Brings a session into sight before its caption is typed; true when the editor's text
    // wraps.
    virtual bool RevealForEdit(TSchedItem *item) = 0;
    // A session typed in place went into the store.
    virtual void NewItemStored(TSchedItem *item) = 0;
    // The selected sessions to delete, in the order to delete them.
    virtual QList<TSchedItem *> ItemsToDelete() const = 0;
    virtual void DeleteItems(const QList<TSchedItem *> &items);
    // The client area changed size, or the options changed.
    virtual void ClientResized() = 0;
    virtual void OptionsChanged() { update(); }
    // The selected sessions changed.
    virtual void SelectionChanged() {}
    // Dragging: the drop, the cursor (Ctrl held turns a move into a copy), a scroll while the
    // drag rests at an edge, and what the view undoes when the drag ends.
    virtual void DropDrag(bool copy) = 0;
    virtual void UpdateDragCursor(bool ctrl) = 0;
    virtual void DragScrollTick() = 0;
    virtual void DragStarted() {}
    virtual void DragEnding() = 0;

    // Adds the item to the selected ones or takes it out; the focus follows the last added.
    void SetItemSelected(TSchedItem *item, bool on);
    // The item alone is selected and focused.
    void SelectOnly(TSchedItem *item);

    TSchedItem *NewItem() const { return m_newItem.get(); }
    QScrollBar *ScrollBar() const { return m_scrollBar; }
    const FontTextMetrics &Metrics() const { return m_metrics; }
    bool ShowsFocus() const;
    // The client area left of the scroll bar.
    QSize ClientSize() const;
    void SetDragScrollInterval(int msecs) { m_dragScrollTimer.setInterval(msecs); }
    const std::function<bool(TSchedItem *)> &CanShow() const { return m_canShow; }
    // Whether the session may change: not read-only, and the owner agrees.
    bool CanItemChange(TSchedItem *item) const;
    QMenu *ItemPopup() const { return m_itemPopup; }
    QMenu *PopupMenu() const { return m_popupMenu; }
    // The hint of a session: its times and caption when they do not fit in `room`.
    QString ItemHint(const TSchedItem &item, int room) const;

    // The keys every view takes alike: Enter, Delete, Escape, Ctrl and F2; true when taken.
    bool CommonKey(QKeyEvent *event);
    // Enter: edit the focused session, or type a new one over the selection.
    bool KeyEnter();
    bool KeyDelete();
    // Ends a drag or the selection being tracked; false when nothing was dragged.
    bool KeyEscape();
    void KeyF2();
    void ShowInplaceEditor(TSchedItem *item);
    void EndInplaceEdit(bool cancel);

    // A press on a session: the click's selection, then a pending drag or caption edit.
    // `wasSelected` says whether the press is on a session already selected.
    void PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                   Qt::KeyboardModifiers mods, Qt::MouseButton button, bool wasSelected);
    // A double click does not open the caption editor its first click asked for.
    void CancelPendingEdit() { m_editTimer.stop(); }
    bool Tracking() const { return m_tracking; }
    void SetTracking(bool tracking) { m_tracking = tracking; }
    // The first move after a click is the hand settling; a later one starts the drag.
    bool StartDragOnMove();
    void StartDrag();
    void EndDrag();
    const std::optional<ItemDrag> &Drag() const { return m_drag; }
    std::optional<ItemDrag> &Drag() { return m_drag; }
    const QPoint &DragPoint() const { return m_dragPoint; }
    void SetDragPoint(const QPoint &point) { m_dragPoint = point; }

    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ServerNotify(int code, TSchedItem *item);
    void ServerGone();
    void BeginNewItem();
    void PendingEditTick();

    FontTextMetrics m_metrics;
    QPointer<TSchedServer> m_server;
    QScrollBar *m_scrollBar;
    InplaceEditor *m_editor = nullptr;
    TSchedItem *m_editItem = nullptr;
    std::unique_ptr<TSchedItem> m_newItem;
    QList<TSchedItem *> m_selectedItems;
    TSchedItem *m_focusedItem = nullptr;
    bool m_readOnly = false;
    bool m_hideSelection = true;
    TSchedOptions m_options = defaultSchedOptions;
    int m_hintMaxWidth = 200;
    TSchedDateTimeFormat m_dateTimeFormat;
    QList<QPixmap> m_images;
    TSchedImageIndexes m_imageIndexes;
    QMenu *m_itemPopup = nullptr;
    QMenu *m_popupMenu = nullptr;
    std::function<bool(TSchedItem *)> m_canShow;
    std::function<bool(TSchedItem *)> m_onCanItemChange;

    // Mouse: a selection being tracked, a pending in-place edit, a drag.
    bool m_tracking = false;
    QTimer m_editTimer;
    bool m_editOnRelease = false;
    TSchedDragMode m_dragMode = dmNone;
    int m_movesSincePress = 0;
    std::optional<ItemDrag> m_drag;
    QPoint m_dragPoint;
    QTimer m_dragScrollTimer;
};

} // namespace tolvane::scheduler
