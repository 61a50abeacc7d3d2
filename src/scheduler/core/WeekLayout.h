#pragma once

#include "scheduler/core/DragRules.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/SchedTextMetrics.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// The parts of the week view that a point can hit.
enum TWeekPart
{
    wpNone = 0,
    wpClient = 3,
    wpDayBox = 6,
    wpDayHeader = 7,
    wpItemLine = 8,
    wpMoreDown = 9,
    wpMoreUp = 10,
};

struct WeekHitRecord
{
    QDate date;
    TWeekPart part = wpNone;
    int day = -1; // index within the week, 0..6
    int row = -1;
    int column = -1;
    QRect rect;
    TSchedItem *item = nullptr;
    int entry = -1;

    bool isItemPart() const { return item != nullptr; }
};

// Where one day's box lies: the column (0 left, 1 right), the box's row, its top and bottom.
struct WeekBox
{
    int column = 0;
    int top = 0;
    int bottom = 0;
    int row = 0;
    friend bool operator==(const WeekBox &, const WeekBox &) = default;
};

// The week view's geometry and item lines: seven day boxes in two columns of three, the
// Saturday and the Sunday sharing one, each with a date header and one line per session; a
// session of several days keeps one line across its boxes. It only reads the store.
class WeekLayout
{
public:
    explicit WeekLayout(const SchedTextMetrics &metrics);

    // The first day of the shown week: the locale's for dwLocaleDefault; never a Sunday, so
    // that Saturday and Sunday are neighbours and share a box.
    static TSchedFirstDayOfWeek effectiveFirstDay(TSchedFirstDayOfWeek firstDay);
    // The box of the day at `index` of the week, of weekday `weekday` (1 = Sunday), in a view
    // `height` high; `weekendBefore` tells that an earlier day of the week is a Saturday or a
    // Sunday.
    static WeekBox boxOf(int index, int weekday, bool weekendBefore, int height);
    // The day a box beside this one shows (Left or Right): days to add.
    static int sideStep(const QDate &day, bool right);

    QDate weekStart() const { return m_weekStart; }
    // Shows the week holding `day`; true when that is another week (the lines go back to
    // the top).
    bool setWeek(const QDate &day, TSchedFirstDayOfWeek firstDay);
    QDate day(int index) const { return m_weekStart.addDays(index); }
    int dayIndex(const QDate &day) const;

    // The formats of the header and time texts.
    const TSchedDateTimeFormat &formats() const { return m_formats; }
    void setFormats(const TSchedDateTimeFormat &formats) { m_formats = formats; }

    QSize clientSize() const { return m_size; }
    void setClientSize(const QSize &size) { m_size = size; }
    // Line offsets exist only while both more buttons are offered.
    void setMoreButtons(bool up, bool down);
    bool moreUpOffered() const { return m_moreUp; }

    int headerHeight() const;
    int lineHeight() const;
    WeekBox box(int index) const;
    QRect boxRect(int index) const;
    QRect headerRect(int index) const;
    int edgeShift(int index) const;
    QString headerFormat() const;
    int fittingLines(int index) const;
    int dayLines(int index) const;
    int offset(int index) const;
    // Scrolls a day's lines by one; false when nothing changed.
    bool scrollDay(int index, int delta);
    // Scrolls the item's day so that its line shows (not on the week's first day).
    bool revealItem(const TSchedItem *item);
    bool hasMoreUp(int index) const;
    bool hasMoreDown(int index) const;
    QRect moreUpRect(int index) const;
    QRect moreDownRect(int index) const;

    void reload(const TSchedServer &server, const std::function<bool(TSchedItem *)> &canShow = {},
                TSchedItem *newItem = nullptr);
    void clearItems();
    const QList<SchedLaneEntry> &entries() const { return m_entries; }
    QList<SchedLaneEntry> &entries() { return m_entries; }
    int entryOf(const TSchedItem *item) const;
    // The line of an entry in a day's box, whole width; empty when scrolled out of the box.
    QRect lineRect(int entry, int index) const;
    // The bar of a long session in a day's box.
    QRect barRect(int entry, int index) const;
    // Where a caption is typed over its line.
    QRect editRect(int entry) const;

    WeekHitRecord hitTest(const QPoint &point) const;
    TSchedDragMode dragModeAt(const WeekHitRecord &hit, const QPoint &point) const;

    // The session Tab (or Shift+Tab) goes to from the focused one, or from the current day
    // when none is focused; one pass over the week, nullptr when no session starts in it.
    TSchedItem *tabTarget(const TSchedItem *focused, const QDate &current, bool forward) const;

private:
    void renumberDays();
    QList<int> dayEntries(int index) const;
    TSchedItem *firstOfDay(int index, bool forward) const;
    bool startsOn(const SchedLaneEntry &entry, int index) const;

    const SchedTextMetrics &m_metrics;
    TSchedDateTimeFormat m_formats;
    QDate m_weekStart;
    QSize m_size{400, 300};
    QList<SchedLaneEntry> m_entries;
    QList<int> m_offsets;
    bool m_moreUp = true;
    bool m_moreDown = true;
};

} // namespace tolvane::scheduler
