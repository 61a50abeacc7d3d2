#pragma once

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/ui/TCustomSchedView.h"
#include "scheduler/ui/TSchedWeekMonthColors.h"
#include "scheduler/ui/WeekViewPainter.h"

#include <functional>

namespace tolvane::scheduler {

// What the week and the month view share: they select whole days, drag sessions by days and
// scroll by weeks.
class SchedDaysView : public TCustomSchedView
{
    Q_OBJECT

public:
    explicit SchedDaysView(QWidget *parent = nullptr);

    const TSchedWeekMonthColors &Colors() const { return m_colors; }
    void SetColors(const TSchedWeekMonthColors &colors);

    // The selected days: from the anchor to the current day, either way round.
    QDate SelAnchor() const { return m_anchor; }
    QDate SelCurrent() const { return m_current; }
    QDate SelStart() const { return std::min(m_anchor, m_current); }
    QDate SelFinish() const { return std::max(m_anchor, m_current); }
    bool IsDaySelected(const QDate &day) const;
    void SetSelection(const QDate &anchor, const QDate &current);

    // Adds a session to the selected ones or takes it out; no session deselects them all.
    void SelectItem(TSchedItem *item, bool on);

    // The owner's drawing before and after the view's own, for the whole view and each part.
    const CustomDraw &OnCustomDraw() const { return m_onCustomDraw; }
    void SetOnCustomDraw(CustomDraw draw);
    const CustomDrawDaysItem &OnCustomDrawItem() const { return m_onCustomDrawItem; }
    void SetOnCustomDrawItem(CustomDrawDaysItem draw);

    // The owner may take a click on a day's more button (answering true when it did).
    void SetOnMoreClick(std::function<bool(const QDate &day, bool up, bool byMouse)> moreClick)
    {
        m_onMoreClick = std::move(moreClick);
    }

Q_SIGNALS:
    void OnStartDateChange();

protected:
    // Scrolls a day's lines until the item shows; false when nothing moved.
    virtual bool RevealItem(TSchedItem *item) = 0;
    // The selection moved to `current`: the view scrolls so that the day shows.
    virtual void ShowSelectedDay(const QDate &current) = 0;
    // The scroll bar's value, range and page in days, and the day a value stands for.
    virtual void UpdateScrollBar() = 0;
    virtual void ScrollBarMoved(int value) = 0;
    // The first day shown, named in the hint beside a dragged scroll bar thumb.
    virtual QDate FirstShownDay() const = 0;
    // The day under a point while dragging; invalid outside the days.
    virtual QDate DayAt(const QPoint &point) const = 0;
    virtual void ScrollWeeks(int weeks) = 0;
    // What a press at the point would drag; the cursor shows it.
    virtual TSchedDragMode DragModeAt(const QPoint &point) const = 0;

    bool NewItemTimes(QDateTime &start, QDateTime &finish) const override;
    bool RevealForEdit(TSchedItem *item) override;
    void NewItemStored(TSchedItem *item) override;
    void ClientResized() override { ReloadItems(); }
    void DropDrag(bool copy) override;
    void UpdateDragCursor(bool ctrl) override;
    void DragScrollTick() override;
    void DragEnding() override;

    // Pages and lines of the scroll bar stand for weeks; a page is `pageDays` long.
    void SetScrollRange(const QDate &minWeek, const QDate &maxWeek, const QDate &shown,
                        int pageDays);
    // Whether the owner took the click on the more button of `day`.
    bool OwnerTookMoreClick(const QDate &day, bool up, bool byMouse) const;
    // A date header's hint: the date in full.
    QString DateHint(const QDate &day) const;
    // A press on a session: the click's selection, then a pending drag or caption edit.
    void PressItem(TSchedItem *item, TSchedDragMode mode, const QPoint &point,
                   Qt::KeyboardModifiers mods, Qt::MouseButton button);
    void SelectClickedDay(const QDate &day, bool extend);
    // The current day moves, the anchor with it unless the selection is extended.
    void MoveCurrent(const QDate &day, bool extend);
    // The keys that move through the view's days and sessions; true when taken.
    virtual bool MoveKey(QKeyEvent *event) = 0;
    // Tab and Shift+Tab go from session to session; false when the key goes on.
    virtual bool KeyTab(bool forward) = 0;
    void SetRightOnItem(bool onItem) { m_rightOnItem = onItem; }

    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    // The view's state as its painter needs it: colours, selection, owner's drawing, drag.
    DaysPaintState PaintState() const;

private:
    void TrackTo(const QPoint &point);
    Qt::CursorShape CursorAt(const QPoint &point) const;
    void DragTo(const QPoint &point);

    TSchedWeekMonthColors m_colors;
    QDate m_anchor;
    QDate m_current;
    bool m_rightOnItem = false;
    CustomDraw m_onCustomDraw;
    CustomDrawDaysItem m_onCustomDrawItem;
    std::function<bool(const QDate &, bool, bool)> m_onMoreClick;
};

} // namespace tolvane::scheduler
