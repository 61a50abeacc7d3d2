#pragma once

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedOptions.h"
#include "scheduler/core/SchedTimeZone.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/DayViewPainter.h"
#include "scheduler/ui/FontTextMetrics.h"
#include "scheduler/ui/TSchedDayColors.h"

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

// The day view: one or more days side by side under a time ruler. It shows the store's
// sessions and turns the mouse and the keys into what the user asked: a selection, a caption
// typed in place, a move or a resize by dragging, a deletion, or a request to open the session
// editor (OnEditItem, OnNewItem). Its geometry and hit tests are DayLayout's.
class TSchedDayView : public QWidget
{
    Q_OBJECT

public:
    explicit TSchedDayView(QWidget *parent = nullptr);
    ~TSchedDayView() override;

    TSchedServer *Server() const { return m_server; }
    void SetServer(TSchedServer *server);

    const DayLayout &Layout() const { return m_layout; }
    void SetDays(const QList<QDate> &days);
    int TimeInterval() const { return m_layout.timeInterval(); }
    void SetTimeInterval(int minutes);
    QTime TopTime() const { return m_layout.topTime(); }
    void SetTopTime(const QTime &time);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);
    const TSchedDayColors &Colors() const { return m_colors; }
    void SetColors(const TSchedDayColors &colors);
    TSchedWeekDays WorkDays() const { return m_workDays; }
    void SetWorkDays(TSchedWeekDays days);
    void SetWorkTime(const QTime &start, const QTime &finish);
    TSchedOptions Options() const { return m_options; }
    void SetOptions(TSchedOptions options);
    int HintMaxWidth() const { return m_hintMaxWidth; }
    void SetHintMaxWidth(int width) { m_hintMaxWidth = width; }
    const TSchedDateTimeFormat &DateTimeFormat() const { return m_dateTimeFormat; }
    void SetDateTimeFormat(const TSchedDateTimeFormat &format);
    // The owner's images for the marks and which image stands for which mark.
    void SetImages(const QList<QPixmap> &images);
    const TSchedImageIndexes &ImageIndexes() const { return m_imageIndexes; }
    void SetImageIndexes(const TSchedImageIndexes &indexes);
    const QString &RulerHeader() const { return m_rulerHeader; }
    void SetRulerHeader(const QString &text);
    const TSchedTimeZone &TimeZone() const { return m_timeZone; }
    void SetTimeZone(const TSchedTimeZone &zone);

    // The selected slots' range: from the first slot's start to the last slot's end.
    QDateTime SelStart() const;
    QDateTime SelFinish() const;
    void SetSelection(const QDateTime &from, const QDateTime &to);
    TSchedItem *SelectedItem() const { return m_selectedItem; }
    void SelectItem(TSchedItem *item);

    // The owner's drawing before and after the view's own, for the whole view and each part.
    void SetOnCustomDraw(CustomDraw draw) { m_onCustomDraw = std::move(draw); }
    void SetOnCustomDrawItem(CustomDrawItem draw) { m_onCustomDrawItem = std::move(draw); }

    // The owner may hide sessions, veto a change of the selected one, and take a click on a
    // more button (answering true when it did).
    void SetOnCanShow(std::function<bool(TSchedItem *)> canShow);
    void SetOnCanItemChange(std::function<bool(TSchedItem *)> canChange)
    {
        m_onCanItemChange = std::move(canChange);
    }
    void SetOnMoreClick(std::function<bool(TDayPart part, bool byMouse)> moreClick)
    {
        m_onMoreClick = std::move(moreClick);
    }

    // The menu for a selected session, the view's own menu, and the ruler's menu.
    void SetItemPopup(QMenu *menu) { m_itemPopup = menu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    void SetTimePopup(QMenu *menu) { m_timePopup = menu; }

    // Deletes the item, asking first whether to delete its whole series.
    void DeleteItem(TSchedItem *item);

Q_SIGNALS:
    void OnEditItem(tolvane::scheduler::TSchedItem *item);
    void OnNewItem();
    void OnSelectionChange();
    void OnSelectItem(tolvane::scheduler::TSchedItem *item);
    void OnTopTimeChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ServerNotify(int code, TSchedItem *item);
    void ServerGone();
    void ReloadItems();
    void UpdateScrollBar();
    void ScrollToSlot(int slot);
    void ScrollLines(int lines);
    void SetTopSlot(int slot);
    void DeselectItems();
    bool CanItemChange() const;
    void MoreClick(TDayPart part, bool byMouse);
    QString HintAt(const QPoint &point, QRect &part) const;
    QDateTime SlotDateTime(const QDateTime &time) const;
    void SetSelectionSlots(const QDateTime &anchor, const QDateTime &end);
    void SelectItemRange(TSchedItem *item);

    bool KeyUp(bool extend);
    bool KeyArrowDown(bool extend);
    bool KeyLeftRight(int days, bool extend);
    bool KeyPage(int direction, bool extend);
    bool KeyHomeEnd(bool home, bool wholeDay, bool extend);
    bool KeyEnter();
    bool KeyDelete();
    bool KeyEscape();
    void KeyF2();
    void MoveSelectionTo(const QDateTime &end, bool extend);

    void BeginNewItem();
    void ShowInplaceEditor(TSchedItem *item);
    void EndInplaceEdit(bool cancel);
    QRect EditRect(TSchedItem *item) const;

    void SetCursorAt(const QPoint &point);
    void StartDrag();
    void UpdateDrag(const QPoint &point);
    void DropDrag(bool copy);
    TSchedDayView *DropTargetAt(const QPoint &point) const;
    void ShowForeignDrag(ItemDrag *drag, const QPoint &point);
    void DropHere(const ItemDrag &drag, bool copy, TSchedItem *dragged);
    void UpdateDragCursor(bool ctrl);
    void EndDrag();
    void DragScrollTick();
    void PendingEditTick();

    TSchedDayColors m_colors;
    CustomDraw m_onCustomDraw;
    CustomDrawItem m_onCustomDrawItem;
    FontTextMetrics m_metrics;
    DayLayout m_layout;
    QPointer<TSchedServer> m_server;
    QScrollBar *m_scrollBar;
    InplaceEditor *m_editor = nullptr;
    TSchedItem *m_editItem = nullptr;
    std::unique_ptr<TSchedItem> m_newItem;
    TSchedItem *m_selectedItem = nullptr;
    QDateTime m_selAnchor;
    QDateTime m_selEnd;
    bool m_readOnly = false;
    bool m_hideSelection = true;
    TSchedOptions m_options = defaultSchedOptions;
    int m_hintMaxWidth = 200;
    QString m_rulerHeader;
    TSchedDateTimeFormat m_dateTimeFormat;
    QList<QPixmap> m_images;
    TSchedImageIndexes m_imageIndexes;
    TSchedTimeZone m_timeZone;
    std::function<bool(TSchedItem *)> m_onCanShow;
    std::function<bool(TSchedItem *)> m_onCanItemChange;
    std::function<bool(TDayPart, bool)> m_onMoreClick;
    QMenu *m_itemPopup = nullptr;
    QMenu *m_popupMenu = nullptr;
    QMenu *m_timePopup = nullptr;
    TSchedWeekDays m_workDays =
        weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday});
    QTime m_workStart{8, 0};
    QTime m_workFinish{17, 0};

    // Mouse: a selection being tracked, a pending in-place edit, a drag.
    bool m_tracking = false;
    QTimer m_editTimer;
    bool m_editOnRelease = false;
    TSchedDragMode m_dragMode = dmNone;
    int m_movesSincePress = 0;
    std::optional<ItemDrag> m_drag;
    QPoint m_dragPoint;
    QTimer m_dragScrollTimer;
    Qt::CursorShape m_dragCursor = Qt::ArrowCursor;
    // The view the mouse is over while dragging, and the drag of another view over this one.
    QPointer<TSchedDayView> m_dropTarget;
    ItemDrag *m_foreignDrag = nullptr;
    QTimer m_moreTimer;
    TDayPart m_morePart = dpNone;
};

} // namespace tolvane::scheduler
