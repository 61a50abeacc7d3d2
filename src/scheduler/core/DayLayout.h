#pragma once

#include "scheduler/core/DragRules.h"
#include "scheduler/core/SchedTextMetrics.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <functional>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// The parts of the day view that a point can hit.
enum TDayPart
{
    dpNone = 0,
    dpClient = 1,
    dpHeaderBand = 2,
    dpRightOfRuler = 3,
    dpColumnHeader = 5,
    dpColumn = 6,
    dpStripArea = 7,
    dpStripItem = 8,
    dpMoreDown = 9,
    dpMoreUp = 10,
    dpSlotArea = 11,
    dpSlotCell = 12,
    dpTimedItem = 13,
    dpRulerHeader = 14,
    dpRuler = 15,
    dpItemTopEdge = 16,
    dpItemBottomEdge = 17,
    dpItemLeftBar = 18,
    dpItemTimeBar = 19,
    dpSlotTimeBar = 20,
};

// What lies under a point, and the rectangle of that part.
struct SchedHitRecord
{
    QDateTime dateTime; // the slot's start, or the column's day
    TDayPart part = dpNone;
    int slot = -1;
    int column = -1;
    QRect rect;
    TSchedItem *item = nullptr;
    int level = 0;
    bool selected = false;

    bool isItemPart() const { return item != nullptr; }
};

struct DayColumn
{
    QDate date;
    bool selected = false;
};

// An item shorter than a day in one column: its slots there, its lane and how many lanes it
// covers.
struct DayEntry
{
    TSchedItem *item = nullptr;
    TimeRange times; // start before finish, whatever the item holds
    int firstSlot = 0;
    int endSlot = 0; // exclusive
    int level = 0;
    int span = 1;
};

// An item of a day or longer in the strip above the slots.
struct StripEntry
{
    TSchedItem *item = nullptr;
    TimeRange times;
    int firstColumn = 0;
    int lastColumn = 0;
    int level = 0;
};

// The day view's geometry and item layout: columns of days, time slots under a ruler, a strip
// of long items, overlapping sessions side by side in lanes, and hit testing. It only reads
// the store; the widget over it paints what it computes and turns mouse and keys into
// changes through the store.
class DayLayout
{
public:
    explicit DayLayout(const SchedTextMetrics &metrics);

    // A session of a day or longer: it goes in the strip above the slots.
    static bool isStripItem(const TSchedItem &item);
    // The slot lengths a day divides into; any other length snaps to one of them.
    static int snapTimeInterval(int minutes);

    const QList<DayColumn> &columns() const { return m_columns; }
    void setColumns(const QList<QDate> &days);
    void selectColumns(int first, int last);

    int timeInterval() const { return m_timeInterval; }
    void setTimeInterval(int minutes);
    int slotsPerDay() const { return int(1440 / m_timeInterval); }
    int slotOf(const QTime &time) const;
    QDateTime slotStart(const QDate &day, int slot) const;

    int topSlot() const { return m_topSlot; }
    QTime topTime() const;
    // The top row shows the slot of `time`, or earlier so that the last row is the day's last
    // slot. False when nothing changed.
    bool setTopTime(const QTime &time);
    // Moves the top by n slots, never past the day's start or its last full page.
    bool scrollLines(int lines);

    // The least height of a row; never below the text's height + 2.
    void setItemHeight(int pixels) { m_itemHeight = pixels; }

    QSize clientSize() const { return m_size; }
    // A new size; when every slot of the day fits, the rows grow to fill the height.
    void setClientSize(const QSize &size);

    // Without headers the columns' date band takes no room.
    void setHideHeaders(bool hide) { m_hideHeaders = hide; }
    // A second time zone's ruler stands beside the main one, in a ruler twice as wide.
    void setSecondRuler(bool shown) { m_secondRuler = shown; }
    bool hasSecondRuler() const { return m_secondRuler; }

    int headerHeight() const;
    int lineHeight() const;
    int rowHeight() const;
    int rulerWidth() const;
    int stripHeight() const;
    int slotTop() const { return headerHeight() + stripHeight(); }
    int fittingRows() const;
    int visibleRows() const;
    int columnLeft(int column) const;
    int columnRight(int column) const;
    int columnAt(int x) const;
    QRect slotRect(int column, int slot) const;
    // The item's slots in the column of `day`.
    int firstSlot(const TimeRange &times, const QDate &day) const;
    int endSlot(const TimeRange &times, const QDate &day) const;

    // The entries of the shown days' items, with their lanes; `canShow` may hide items. A new
    // item being typed, not in the store yet, is laid out with them.
    void reload(const TSchedServer &server, const std::function<bool(TSchedItem *)> &canShow = {},
                TSchedItem *newItem = nullptr);
    // Forgets every item (the view has no store).
    void clearItems();
    const QList<StripEntry> &stripEntries() const { return m_strip; }
    const QList<DayEntry> &columnEntries(int column) const { return m_entries.at(column); }
    int stripLanes() const;
    // The highest lane of the entry's overlap cluster.
    int clusterTopLevel(int column, const DayEntry &entry) const;

    QRect timedItemRect(int column, const DayEntry &entry) const;
    QRect timeBarRect(int column, const DayEntry &entry) const;
    QRect stripItemRect(const StripEntry &entry) const;
    bool hasMoreUp() const;
    bool hasMoreDown() const;
    QRect moreUpRect() const;
    QRect moreDownRect() const;

    QSet<TSchedItem *> &selectedItems() { return m_selected; }
    const QSet<TSchedItem *> &selectedItems() const { return m_selected; }

    SchedHitRecord hitTest(const QPoint &point) const;
    // How a drag starting at the point changes the item under it.
    TSchedDragMode dragModeAt(const SchedHitRecord &hit, const QPoint &point) const;

private:
    QList<const DayEntry *> overlapCluster(int column, int first, int end) const;
    int freeLevel(int column, int first, int end) const;
    void computeSpans();
    void assignStripLevels();
    // The hit tests of the areas: the ruler, a column's slots and its strip of long items.
    int slotUnder(const QPoint &point) const;
    void rulerHitTest(const QPoint &point, SchedHitRecord &hit) const;
    void slotHitTest(int column, const QPoint &point, SchedHitRecord &hit) const;
    void stripHitTest(int column, const QPoint &point, SchedHitRecord &hit) const;
    bool itemHitTest(int column, const QPoint &point, SchedHitRecord &hit) const;
    int stripHeightFor(int rowHeight) const;

    const SchedTextMetrics &m_metrics;
    QList<DayColumn> m_columns;
    QList<QList<DayEntry>> m_entries;
    QList<StripEntry> m_strip;
    QSet<TSchedItem *> m_selected;
    int m_timeInterval = 30;
    int m_topSlot = 16;
    int m_itemHeight = 20;
    QSize m_size{400, 300};
    bool m_hideHeaders = false;
    bool m_secondRuler = false;
};

} // namespace tolvane::scheduler
