#pragma once

#include "platform/core/Clock.h"
#include "scheduler/core/MonthLayout.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/WeekLayout.h"
#include "scheduler/ui/DeviceScale.h"
#include "scheduler/ui/MonthViewPainter.h"
#include "scheduler/ui/SchedDaysView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <utility>

namespace tolvane::scheduler {

// How the week and the month layout name the same things: the first day shown, showing the
// weeks from a day, how many weeks show, and what a hit lies on.
namespace dayslayout {

inline QDate firstShown(const WeekLayout &layout)
{
    return layout.weekStart();
}

inline QDate firstShown(const MonthLayout &layout)
{
    return layout.firstShown();
}

inline bool showFrom(WeekLayout &layout, const QDate &day, TSchedFirstDayOfWeek firstDay)
{
    return layout.setWeek(day, firstDay);
}

inline bool showFrom(MonthLayout &layout, const QDate &day, TSchedFirstDayOfWeek firstDay)
{
    return layout.setStart(day, firstDay);
}

// A layout for paper showing the same days as `shown`.
inline void showSame(WeekLayout &layout, const WeekLayout &shown, TSchedFirstDayOfWeek firstDay)
{
    layout.setWeek(shown.weekStart(), firstDay);
}

inline void showSame(MonthLayout &layout, const MonthLayout &shown, TSchedFirstDayOfWeek firstDay)
{
    layout.setWeeks(shown.weeks());
    layout.setOptions(shown.options());
    layout.setVisibleDays(shown.visibleDays());
    layout.setStart(shown.firstShown(), firstDay);
}

inline int weeksShown(const WeekLayout &)
{
    return 1;
}

inline int weeksShown(const MonthLayout &layout)
{
    return layout.weeks();
}

inline bool onDay(const WeekHitRecord &hit)
{
    return hit.day >= 0;
}

inline bool onDay(const MonthHitRecord &hit)
{
    return hit.row >= 0;
}

// A day's box or cell, or its header: a double click there asks for a new session.
inline bool onDayArea(const WeekHitRecord &hit)
{
    return hit.part == wpDayBox || hit.part == wpDayHeader;
}

inline bool onDayArea(const MonthHitRecord &hit)
{
    return hit.part == mpDayCell || hit.part == mpCellHeader;
}

inline bool onMoreButton(const WeekHitRecord &hit)
{
    return hit.part == wpMoreDown || hit.part == wpMoreUp;
}

inline bool onMoreButton(const MonthHitRecord &hit)
{
    return hit.part == mpMoreDown || hit.part == mpMoreUp;
}

// A day's header, whose hint is the date in full.
inline bool onDayHeader(const WeekHitRecord &hit)
{
    return hit.part == wpDayHeader;
}

inline bool onDayHeader(const MonthHitRecord &hit)
{
    return hit.part == mpCellHeader;
}

} // namespace dayslayout

// What the week and the month view do alike with their layouts: the layout finds the sessions'
// lines, where a caption is typed and what a press would drag; the view keeps the first day
// of the week, and its scroll bar counts days from the week of its first date.
template <typename DaysLayout> class SchedDaysLayoutView : public SchedDaysView
{
public:
    explicit SchedDaysLayoutView(QWidget *parent) : SchedDaysView(parent), m_layout(Metrics()) {}

    const DaysLayout &Layout() const { return m_layout; }
    // A day of the first week shown; an invalid date stands for today.
    QDate StartDate() const { return m_startDate; }
    void SetStartDate(const QDate &date)
    {
        if (date == m_startDate)
            return;
        EndInplaceEdit(false);
        m_startDate = date;
        const QDate before = FirstShownDay();
        if (dayslayout::showFrom(m_layout, ShownDate(), m_firstDay)) {
            // The selection goes along with the days, so that the same weekdays stay selected.
            const qint64 moved = before.daysTo(FirstShownDay());
            if ((Options() & soMoveSelection) && SelAnchor().isValid() &&
                SelAnchor() <= SelCurrent())
                SetSelection(SelAnchor().addDays(moved), SelCurrent().addDays(moved));
            ReloadItems();
        }
        UpdateScrollBar();
        Q_EMIT OnStartDateChange();
    }
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day)
    {
        if (day == m_firstDay)
            return;
        m_firstDay = day;
        dayslayout::showFrom(m_layout, ShownDate(), m_firstDay);
        ReloadItems();
        UpdateScrollBar();
    }
    // The scroll bar's range; invalid dates stand for a year before and after today.
    void SetScrollDates(const QDate &min, const QDate &max)
    {
        m_minScroll = min;
        m_maxScroll = max;
        UpdateScrollBar();
    }
    void SetMoreButtons(bool up, bool down)
    {
        m_layout.setMoreButtons(up, down);
        update();
    }

    // Paints the shown days onto any painter within `rect`: on paper without fills, selection
    // or buttons.
    void PaintDays(QPainter &painter, const QRect &rect, bool printing) const
    {
        const DeviceScale device(painter, rect);
        const FontTextMetrics metrics(device.font(), device.font());
        DaysLayout layout(metrics);
        dayslayout::showSame(layout, m_layout, m_firstDay);
        layout.setFormats(DateTimeFormat());
        layout.setMoreButtons(false, !printing);
        layout.setClientSize(device.size());
        if (Server())
            layout.reload(*Server(), CanShow());
        DaysPaintState state = PaintState();
        state.font = device.font();
        state.printing = printing;
        paintDaysView(painter, QPoint(0, 0), layout, state);
    }

protected:
    using Hit = decltype(std::declval<const DaysLayout &>().hitTest(QPoint()));

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        paintDaysView(painter, QPoint(0, 0), m_layout, PaintState());
    }

    void ReloadItems() override
    {
        m_layout.setClientSize(ClientSize());
        m_layout.setFormats(DateTimeFormat());
        if (Server())
            m_layout.reload(*Server(), CanShow(), NewItem());
        else
            m_layout.clearItems();
        update();
    }

    QRect EditRect(TSchedItem *item) const override
    {
        const int entry = m_layout.entryOf(item);
        return entry < 0 ? QRect() : m_layout.editRect(entry);
    }

    bool RevealItem(TSchedItem *item) override { return m_layout.revealItem(item); }

    TSchedDragMode DragModeAt(const QPoint &point) const override
    {
        return m_layout.dragModeAt(m_layout.hitTest(point), point);
    }

    QDate FirstShownDay() const override { return dayslayout::firstShown(m_layout); }

    QDate DayAt(const QPoint &point) const override
    {
        const Hit hit = m_layout.hitTest(point);
        return dayslayout::onDay(hit) ? hit.date : QDate();
    }

    // A day header's hint is its date; a session's line, its times and caption when they do
    // not fit.
    QString HintAt(const QPoint &point, QRect &part) const override
    {
        const Hit hit = m_layout.hitTest(point);
        part = hit.rect;
        if (dayslayout::onDayHeader(hit) && point.y() < hit.rect.bottom())
            return DateHint(hit.date);
        if (hit.isItemPart() && !isMultiDayItem(*hit.item))
            return ItemHint(*hit.item, hit.rect.width() - 10);
        return {};
    }

    // A double click opens the session under it, or asks for a new one on a day.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        CancelPendingEdit();
        if (event->button() != Qt::LeftButton || ReadOnly())
            return;
        const Hit hit = m_layout.hitTest(event->position().toPoint());
        if (hit.isItemPart() && CanItemChange(hit.item))
            Q_EMIT OnEditItem(hit.item);
        else if (dayslayout::onDayArea(hit))
            Q_EMIT OnNewItem();
    }

    // On a session's line or a more button, where Shift and Ctrl add to the selected sessions.
    static bool OnItemOrButton(const Hit &hit)
    {
        return hit.isItemPart() || dayslayout::onMoreButton(hit);
    }

    // The selection a press makes first: a right press selects the session under it for its
    // menu, the other sessions kept or not; a left press deselects the sessions unless Shift
    // or Ctrl adds to them. True when a left press goes on.
    bool PressSelection(QMouseEvent *event, const Hit &hit, bool keepOthers)
    {
        if (event->button() == Qt::RightButton) {
            SetRightOnItem(hit.isItemPart());
            if (hit.isItemPart()) {
                if (!keepOthers)
                    DeselectItems();
                SelectItem(hit.item, true);
            }
            return false;
        }
        if (event->button() != Qt::LeftButton)
            return false;
        if (!(OnItemOrButton(hit) &&
              (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))))
            DeselectItems();
        return true;
    }

    void ScrollWeeks(int weeks) override { SetStartDate(FirstShownDay().addDays(7 * weeks)); }

    void UpdateScrollBar() override
    {
        SetScrollRange(WeekOf(MinScroll()), WeekOf(MaxScroll()), FirstShownDay(),
                       7 * dayslayout::weeksShown(m_layout));
    }

    // The thumb moved to a day: the view starts at that day's week.
    void ScrollBarMoved(int value) override
    {
        SetStartDate(WeekOf(FirstShownDay().addDays(value - ScrollBar()->value())));
    }

    // The first day of the week a day lies in, weeks counted from the first day shown.
    QDate WeekOf(const QDate &day) const
    {
        const QDate first = FirstShownDay();
        return first.addDays(7 * int(std::floor(first.daysTo(day) / 7.0)));
    }

    DaysLayout m_layout;
    QDate m_startDate;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;

private:
    // The ends of the scroll range: the owner's dates, or a year before and after today.
    QDate MinScroll() const
    {
        return m_minScroll.isValid() ? m_minScroll : clock::today().addMonths(-12);
    }
    QDate MaxScroll() const
    {
        return m_maxScroll.isValid() ? m_maxScroll : clock::today().addMonths(12);
    }
    // The day the start date stands for.
    QDate ShownDate() const { return m_startDate.isValid() ? m_startDate : clock::today(); }

    QDate m_minScroll;
    QDate m_maxScroll;
};

} // namespace tolvane::scheduler
