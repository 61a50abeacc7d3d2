#pragma once

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedTimeZone.h"
#include "scheduler/ui/DayViewPainter.h"
#include "scheduler/ui/TCustomSchedView.h"
#include "scheduler/ui/TSchedDayColors.h"

#include <functional>

namespace tolvane::scheduler {

// The day view: one or more days side by side under a time ruler. It turns the mouse and the
// keys into what the user asked: a selection of time slots or days, a caption typed in place,
// a move or a resize by dragging, a deletion, or a request to open the session editor. Its
// geometry and hit tests are DayLayout's.
class TSchedDayView : public TCustomSchedView
{
    Q_OBJECT

public:
    explicit TSchedDayView(QWidget *parent = nullptr);
    ~TSchedDayView() override;

    const DayLayout &Layout() const { return m_layout; }
    void SetDays(const QList<QDate> &days);
    int TimeInterval() const { return m_layout.timeInterval(); }
    void SetTimeInterval(int minutes);
    QTime TopTime() const { return m_layout.topTime(); }
    void SetTopTime(const QTime &time);
    const TSchedDayColors &Colors() const { return m_colors; }
    void SetColors(const TSchedDayColors &colors);
    TSchedWeekDays WorkDays() const { return m_workDays; }
    void SetWorkDays(TSchedWeekDays days);
    void SetWorkTime(const QTime &start, const QTime &finish);
    const QString &RulerHeader() const { return m_rulerHeader; }
    void SetRulerHeader(const QString &text);
    const TSchedTimeZone &TimeZone() const { return m_timeZone; }
    void SetTimeZone(const TSchedTimeZone &zone);

    // The selected slots' range: from the first slot's start to the last slot's end.
    QDateTime SelStart() const;
    QDateTime SelFinish() const;
    void SetSelection(const QDateTime &from, const QDateTime &to);
    TSchedItem *SelectedItem() const { return FocusedItem(); }
    // The item alone is selected.
    void SelectItem(TSchedItem *item) { SelectOnly(item); }

    // The owner's drawing before and after the view's own, for the whole view and each part.
    void SetOnCustomDraw(CustomDraw draw) { m_onCustomDraw = std::move(draw); }
    void SetOnCustomDrawItem(CustomDrawItem draw) { m_onCustomDrawItem = std::move(draw); }

    // The owner may take a click on a more button (answering true when it did).
    void SetOnMoreClick(std::function<bool(TDayPart part, bool byMouse)> moreClick)
    {
        m_onMoreClick = std::move(moreClick);
    }

    // The ruler's menu.
    void SetTimePopup(QMenu *menu) { m_timePopup = menu; }

Q_SIGNALS:
    void OnTopTimeChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void ReloadItems() override;
    void ClientResized() override;
    void OptionsChanged() override;
    void SelectionChanged() override;
    QRect EditRect(TSchedItem *item) const override;
    QString HintAt(const QPoint &point, QRect &part) const override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // Keys and typing in place.
    void keyPressEvent(QKeyEvent *event) override;
    bool NewItemTimes(QDateTime &start, QDateTime &finish) const override;
    bool RevealForEdit(TSchedItem *item) override;
    void NewItemStored(TSchedItem *item) override;
    QList<TSchedItem *> ItemsToDelete() const override;
    void DeleteItems(const QList<TSchedItem *> &items) override;

    // Mouse and dragging.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void DragStarted() override;
    void UpdateDragCursor(bool ctrl) override;
    void DragScrollTick() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void DropDrag(bool copy) override;
    void DragEnding() override;

private:
    void UpdateScrollBar();
    void ScrollToSlot(int slot);
    void ScrollLines(int lines);
    void SetTopSlot(int slot);
    void MoreClick(TDayPart part, bool byMouse);
    QDateTime SlotDateTime(const QDateTime &time) const;
    void SetSelectionSlots(const QDateTime &anchor, const QDateTime &end);
    void SelectItemRange(TSchedItem *item);
    void PressAt(QMouseEvent *event);
    void TrackTo(const QPoint &point);

    bool KeyUp(bool extend);
    bool KeyArrowDown(bool extend);
    bool KeyLeftRight(int days, bool extend);
    bool KeyPage(int direction, bool extend);
    bool KeyHomeEnd(bool home, bool wholeDay, bool extend);
    void MoveSelectionTo(const QDateTime &end, bool extend);

    void SetCursorAt(const QPoint &point);
    void UpdateDrag(const QPoint &point);
    TSchedDayView *DropTargetAt(const QPoint &point) const;
    void ShowForeignDrag(ItemDrag *drag, const QPoint &point);
    void DropHere(const ItemDrag &drag, bool copy, TSchedItem *dragged);

    TSchedDayColors m_colors;
    CustomDraw m_onCustomDraw;
    CustomDrawItem m_onCustomDrawItem;
    DayLayout m_layout;
    QDateTime m_selAnchor;
    QDateTime m_selEnd;
    QString m_rulerHeader;
    TSchedTimeZone m_timeZone;
    std::function<bool(TDayPart, bool)> m_onMoreClick;
    QMenu *m_timePopup = nullptr;
    TSchedWeekDays m_workDays =
        weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday});
    QTime m_workStart{8, 0};
    QTime m_workFinish{17, 0};

    Qt::CursorShape m_dragCursor = Qt::ArrowCursor;
    // The view the mouse is over while dragging, and the drag of another view over this one.
    QPointer<TSchedDayView> m_dropTarget;
    ItemDrag *m_foreignDrag = nullptr;
    QTimer m_moreTimer;
    TDayPart m_morePart = dpNone;
};

} // namespace tolvane::scheduler
