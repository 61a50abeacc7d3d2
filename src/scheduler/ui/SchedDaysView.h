#pragma once

#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedOptions.h"
#include "scheduler/core/TSchedImageIndexes.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/FontTextMetrics.h"
#include "scheduler/ui/TSchedWeekMonthColors.h"
#include "scheduler/ui/WeekViewPainter.h"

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

// What the week and the month view share: they select whole days and sessions, type a
// caption in place, delete the selected sessions, drag sessions by days and scroll by weeks.
// They show the store's sessions and ask the owner to edit (OnEditItem, OnNewItem); they
// write nothing but the store's items.
class SchedDaysView : public QWidget
{
    Q_OBJECT

public:
    explicit SchedDaysView(QWidget *parent = nullptr);
    ~SchedDaysView() override;

    TSchedServer *Server() const { return m_server; }
    void SetServer(TSchedServer *server);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    TSchedOptions Options() const { return m_options; }
    void SetOptions(TSchedOptions options);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);
    const TSchedWeekMonthColors &Colors() const { return m_colors; }
    void SetColors(const TSchedWeekMonthColors &colors);
    int HintMaxWidth() const { return m_hintMaxWidth; }
    void SetHintMaxWidth(int width) { m_hintMaxWidth = width; }
    const TSchedDateTimeFormat &DateTimeFormat() const { return m_dateTimeFormat; }
    void SetDateTimeFormat(const TSchedDateTimeFormat &format);
    // The owner's images for the marks and the more buttons, and which image stands for which.
    const QList<QPixmap> &Images() const { return m_images; }
    void SetImages(const QList<QPixmap> &images);
    const TSchedImageIndexes &ImageIndexes() const { return m_imageIndexes; }
    void SetImageIndexes(const TSchedImageIndexes &indexes);

    // The selected days: from the anchor to the current day, either way round.
    QDate SelAnchor() const { return m_anchor; }
    QDate SelCurrent() const { return m_current; }
    QDate SelStart() const { return std::min(m_anchor, m_current); }
    QDate SelFinish() const { return std::max(m_anchor, m_current); }
    bool IsDaySelected(const QDate &day) const;
    void SetSelection(const QDate &anchor, const QDate &current);

    // The selected sessions in the order they were selected; the focused one is the last
    // selected.
    const QList<TSchedItem *> &SelectedItems() const { return m_selectedItems; }
    TSchedItem *FocusedItem() const { return m_focusedItem; }
    void SelectItem(TSchedItem *item, bool on);
    void DeselectItems();

    // Deletes the item, asking first whether to delete its whole series.
    void DeleteItem(TSchedItem *item);

    // The menu for a session the right button went down on, and the view's own menu.
    void SetItemPopup(QMenu *menu) { m_itemPopup = menu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    // The owner's drawing before and after the view's own, for the whole view and each part.
    const CustomDraw &OnCustomDraw() const { return m_onCustomDraw; }
    void SetOnCustomDraw(CustomDraw draw);
    const CustomDrawDaysItem &OnCustomDrawItem() const { return m_onCustomDrawItem; }
    void SetOnCustomDrawItem(CustomDrawDaysItem draw);

    // The owner may hide sessions, veto a change of the focused one, and take a click on a
    // day's more button (answering true when it did).
    void SetOnCanShow(std::function<bool(TSchedItem *)> canShow);
    void SetOnCanItemChange(std::function<bool(TSchedItem *)> canChange)
    {
        m_onCanItemChange = std::move(canChange);
    }
    void SetOnMoreClick(std::function<bool(const QDate &day, bool up, bool byMouse)> moreClick)
    {
        m_onMoreClick = std::move(moreClick);
    }

Q_SIGNALS:
    void OnEditItem(tolvane::scheduler::TSchedItem *item);
    void OnNewItem();
    void OnSelectionChange();
    void OnSelectItem(tolvane::scheduler::TSchedItem *item);
    void OnStartDateChange();

protected:
    virtual void ReloadItems() = 0;
    virtual QRect EditRect(TSchedItem *item) const = 0;
    // Scrolls a day's lines until the item shows; false when nothing moved.
    virtual bool RevealItem(TSchedItem *item) = 0;
    // The selection moved to `current`: the view scrolls so that the day shows.
    virtual void ShowSelectedDay(const QDate &current) = 0;
    // The selected items to delete, in the order to delete them.
    virtual QList<TSchedItem *> ItemsToDelete() const = 0;
    // The scroll bar's value, range and page in days, and the day a value stands for.
    virtual void UpdateScrollBar() = 0;
    virtual void ScrollBarMoved(int value) = 0;
    // The first day shown, named in the hint beside a dragged scroll bar thumb.
    virtual QDate FirstShownDay() const = 0;
    // The day under a point while dragging; invalid outside the days.
    virtual QDate DayAt(const QPoint &point) const = 0;
    // The hint at a point and the part it belongs to: a day header's date, or a session's
    // times and caption when they do not fit its line.
    virtual QString HintAt(const QPoint &point, QRect &part) const = 0;

    TSchedItem *NewItem() const { return m_newItem.get(); }
    QScrollBar *ScrollBar() const { return m_scrollBar; }
    const FontTextMetrics &Metrics() const { return m_metrics; }
    bool ShowsFocus() const;
    // The client area left of the scroll bar.
    QSize ClientSize() const;
    // Pages and lines of the scroll bar stand for weeks; a page is `pageDays` long.
    void SetScrollRange(const QDate &minWeek, const QDate &maxWeek, const QDate &shown,
                        int pageDays);

    void ServerNotify(int code, TSchedItem *item);
    // Whether the session may change: not read-only, and the owner agrees.
    bool CanItemChange(TSchedItem *item) const;
    // Whether the owner took the click on the more button of `day`.
    bool OwnerTookMoreClick(const QDate &day, bool up, bool byMouse) const;
    // A date header's hint: the date in full.
    QString DateHint(const QDate &day) const;
    // Enter: edit the focused session, or type a new one over the selected days.
    bool KeyEnter();
    bool KeyDelete();
    bool KeyEscape();
    void KeyF2();
    void BeginNewItem();
    void ShowInplaceEditor(TSchedItem *item);
    void EndInplaceEdit(bool cancel);
    // A press on a session: the click's selection, then a pending drag or caption edit.
    void PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                   Qt::KeyboardModifiers mods, Qt::MouseButton button);
    void SelectClickedDay(const QDate &day, bool extend);
    void SetTracking(bool tracking) { m_tracking = tracking; }
    void SetRightOnItem(bool onItem) { m_rightOnItem = onItem; }
    // A double click does not open the caption editor its first click asked for.
    void CancelPendingEdit() { m_editTimer.stop(); }
    const std::function<bool(TSchedItem *)> &CanShow() const { return m_canShow; }
    // The hint of a session's line: its times and caption when they do not fit in `room`.
    QString ItemHint(const TSchedItem &item, int room) const;
    const std::optional<ItemDrag> &Drag() const { return m_drag; }

    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Held while dragging a move, Ctrl turns it into a copy, and the cursor says so.
    void UpdateDragCursor(bool ctrl);
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    virtual void ScrollWeeks(int weeks) = 0;
    // What a press at the point would drag; the cursor shows it.
    virtual TSchedDragMode DragModeAt(const QPoint &point) const = 0;
    // The view's state as its painter needs it: colours, selection, owner's drawing, drag.
    DaysPaintState PaintState() const;

private:
    void TrackTo(const QPoint &point);
    Qt::CursorShape CursorAt(const QPoint &point) const;
    void ServerGone();
    void PendingEditTick();
    void StartDrag();
    void DropDrag(bool copy);
    void EndDrag();
    void DragTo(const QPoint &point);
    void DragScrollTick();

    TSchedWeekMonthColors m_colors;
    FontTextMetrics m_metrics;
    QPointer<TSchedServer> m_server;
    QScrollBar *m_scrollBar;
    InplaceEditor *m_editor = nullptr;
    TSchedItem *m_editItem = nullptr;
    std::unique_ptr<TSchedItem> m_newItem;
    QList<TSchedItem *> m_selectedItems;
    TSchedItem *m_focusedItem = nullptr;
    QDate m_anchor;
    QDate m_current;
    bool m_readOnly = false;
    bool m_hideSelection = true;
    TSchedOptions m_options = defaultSchedOptions;
    int m_hintMaxWidth = 200;
    TSchedDateTimeFormat m_dateTimeFormat;
    QList<QPixmap> m_images;
    TSchedImageIndexes m_imageIndexes;

    QTimer m_editTimer;
    bool m_editOnRelease = false;
    TSchedDragMode m_dragMode = dmNone;
    int m_movesSincePress = 0;
    std::optional<ItemDrag> m_drag;
    QPoint m_dragPoint;
    QTimer m_dragScrollTimer;
    bool m_tracking = false;
    bool m_rightOnItem = false;
    QMenu *m_itemPopup = nullptr;
    QMenu *m_popupMenu = nullptr;
    std::function<bool(TSchedItem *)> m_canShow;
    CustomDraw m_onCustomDraw;
    CustomDrawDaysItem m_onCustomDrawItem;
    std::function<bool(TSchedItem *)> m_onCanItemChange;
    std::function<bool(const QDate &, bool, bool)> m_onMoreClick;
};

} // namespace tolvane::scheduler
