/*
 * Works out where the columns, slots and sessions of the day view lie, and what is under a point.
 * setColumns() chooses the days and empties the layout; reload() then fills the strip and the
 * columns and gives the sessions their lanes and spans. Rectangles are computed on demand from the
 * size, row height, slot length and top slot, and hit testing uses those same rectangles, so it
 * agrees with what is painted from them. Entries keep the slot numbers they were given, so
 * reload() has to follow a change of days or slot length. More strip lanes push the slots down,
 * which is why the top slot is limited again after a reload.
 */
#include "scheduler/core/DayLayout.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

constexpr int barWidth = 6; // a slot's and an item's time bar, an item's edge handles
constexpr int grabZone = 4; // how near an edge the mouse resizes
constexpr int stripMargin = 2;
constexpr QSize moreButton{22, 12};

// Ends are exclusive, so slots 2 to 4 and 4 to 6 do not overlap and can share a lane.
bool overlaps(int first, int end, int otherFirst, int otherEnd)
{
    return first < otherEnd && otherFirst < end;
}

TimeRange orderedTimes(const TSchedItem &item)
{
    // A finish before its start is put right when sessions are loaded; until then the view
    // shows such an item the right way round without changing it.
    return {std::min(item.Start(), item.Finish()), std::max(item.Start(), item.Finish())};
}

// A finish at midnight belongs to the day before: Monday 00:00 to Tuesday 00:00 covers Monday
// alone.
QDate lastDayOf(const TimeRange &times)
{
    return hasNoTimeOfDay(times.finish) ? times.finish.date().addDays(-1) : times.finish.date();
}

} // namespace

// The metrics are held by reference and must outlive the layout.
DayLayout::DayLayout(const SchedTextMetrics &metrics) : m_metrics(metrics)
{
    setColumns({clock::today()});
}

// Length decides, not the crossing of midnight: 22:00 to 02:00 stays among the slots of both days,
// while 10:00 to 10:00 the next day goes in the strip.
bool DayLayout::isStripItem(const TSchedItem &item)
{
    const TimeRange times = orderedTimes(item);
    return minutesBetween(times.start, times.finish) >= minutesPerDay;
}

int DayLayout::snapTimeInterval(int minutes)
{
    static constexpr int lengths[] = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60};
    // The length where a binary search of the list stops: 25 gives 20, 45 gives 60.
    int low = 0;
    int high = int(std::size(lengths)) - 1;
    int middle = 0;
    while (low <= high) {
        middle = (low + high) / 2;
        if (lengths[middle] == minutes)
            break;
        if (lengths[middle] < minutes)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // The last probe is a valid index even when nothing matches: 0 or less ends at 1, and more
    // than 60 ends at 60. The slot length is therefore never zero, which the divisions by it need,
    // and it divides the hour evenly.
    return lengths[middle];
}

void DayLayout::setColumns(const QList<QDate> &days)
{
    m_columns.clear();
    for (const QDate &day : days)
        m_columns.append({day, false});
    // Ascending dates let reload() take the first matching column as a strip item's left end and
    // the last one as its right end.
    std::sort(m_columns.begin(), m_columns.end(),
              [](const DayColumn &a, const DayColumn &b) { return a.date < b.date; });
    // One list per column, even while empty, because the entries are looked up by column number.
    m_entries = QList<QList<DayEntry>>(m_columns.size());
    m_strip.clear();
}

// The two ends may come in either order, and columns outside them lose their selection.
void DayLayout::selectColumns(int first, int last)
{
    for (int column = 0; column < m_columns.size(); ++column)
        m_columns[column].selected =
            column >= std::min(first, last) && column <= std::max(first, last);
}

void DayLayout::setTimeInterval(int minutes)
{
    // The time is read before the slot length changes, because the top slot means another time
    // afterwards: slot 16 is 08:00 at 30 minutes but 04:00 at 15, where 08:00 is slot 32.
    const QTime top = topTime();
    m_timeInterval = snapTimeInterval(minutes);
    m_topSlot = std::min(slotOf(top), std::max(0, slotsPerDay() - fittingRows()));
}

int DayLayout::slotOf(const QTime &time) const
{
    // Rounds down to the slot that contains the time: 09:45 with 30-minute slots is slot 19, which
    // starts at 09:30.
    return time.msecsSinceStartOfDay() / 1000 / (m_timeInterval * 60);
}

QDateTime DayLayout::slotStart(const QDate &day, int slot) const
{
    return addMinutes(startOfDay(day), qint64(slot) * m_timeInterval);
}

QTime DayLayout::topTime() const
{
    return QTime::fromMSecsSinceStartOfDay(m_topSlot * m_timeInterval * 60'000);
}

bool DayLayout::setTopTime(const QTime &time)
{
    // The last full page limits the top. With 48 slots and 20 fitting rows it stops at 28, so
    // asking for 20:00, slot 40, shows 14:00 at the top.
    const int slot = std::min(slotOf(time), std::max(0, slotsPerDay() - fittingRows()));
    if (slot == m_topSlot)
        return false;
    m_topSlot = slot;
    return true;
}

bool DayLayout::scrollLines(int lines)
{
    // A negative count moves towards the day's start. The inner maximum keeps the upper limit from
    // falling below zero when more rows fit than the day has, since std::clamp needs ordered
    // limits.
    const int slot = std::clamp(m_topSlot + lines, 0, std::max(0, slotsPerDay() - fittingRows()));
    if (slot == m_topSlot)
        return false;
    m_topSlot = slot;
    return true;
}

void DayLayout::setClientSize(const QSize &size)
{
    m_size = size;
    const int rows = m_size.height() - headerHeight() - stripHeight();
    // When the whole day fits, the slots share the height: 24 slots in 720 pixels become 30 high.
    // The result replaces the height given to setItemHeight(), and it is at least the current row
    // height, so rows do not shrink here.
    if (rows / rowHeight() >= slotsPerDay())
        m_itemHeight = rows / slotsPerDay();
    // A taller view fits more rows, so the top may have to move back to keep the last page full.
    m_topSlot = std::min(m_topSlot, std::max(0, slotsPerDay() - fittingRows()));
}

int DayLayout::headerHeight() const
{
    if (m_hideHeaders)
        return 0;
    return m_metrics.textHeight() + 4;
}

int DayLayout::lineHeight() const
{
    return m_metrics.textHeight() + 4;
}

int DayLayout::rowHeight() const
{
    return std::max(m_itemHeight, m_metrics.textHeight() + 2);
}

int DayLayout::rulerWidth() const
{
    // Hour slots need room for one label, while shorter slots need the hour in its own font with
    // the minutes beside it. The widths come from sample texts, so they follow the font.
    const int width = m_timeInterval == 60 ? m_metrics.textWidth(QStringLiteral("WgWgM"))
                                           : m_metrics.textWidth(QStringLiteral("WgWg")) +
                                                 m_metrics.hourWidth(QStringLiteral("23"));
    return m_secondRuler ? 2 * width : width;
}

int DayLayout::stripHeightFor(int rowHeight) const
{
    // The strip takes room for its lanes and one more, and whatever is left under the last
    // whole row, so that the rows end at the bottom edge.
    const int available = m_size.height() - headerHeight();
    // With 20-pixel lines and rows, no lanes and 280 pixels available, the least height is 24.
    // Then (280 - 24) / 20 gives 12 rows, and the strip takes the other 40 pixels. In a view too
    // low for one row the strip takes everything.
    const int least = (lineHeight() + 4) * (stripLanes() + 1);
    const int rows = std::max(0, (available - least) / rowHeight);
    return std::max(0, available - rows * rowHeight);
}

int DayLayout::stripHeight() const
{
    return stripHeightFor(rowHeight());
}

int DayLayout::fittingRows() const
{
    return std::max(0, (m_size.height() - slotTop()) / rowHeight());
}

int DayLayout::visibleRows() const
{
    // Fewer rows are visible than fit when the day ends above the bottom edge.
    return std::min(fittingRows(), slotsPerDay() - m_topSlot);
}

int DayLayout::columnLeft(int column) const
{
    const int ruler = rulerWidth();
    // Multiplying before dividing spreads the rounding over the columns and makes the last one end
    // exactly at the view's edge. A width of 400 with a ruler of 50 and three columns gives edges
    // at 50, 166, 283 and 400. There must be at least one column.
    return ruler + (m_size.width() - ruler) * column / int(m_columns.size());
}

int DayLayout::columnRight(int column) const
{
    return columnLeft(column + 1);
}

int DayLayout::columnAt(int x) const
{
    // The right edge is exclusive, so a pixel on a boundary belongs to the column on its right.
    // Points over the ruler give -1.
    for (int column = 0; column < m_columns.size(); ++column)
        if (x >= columnLeft(column) && x < columnRight(column))
            return column;
    return -1;
}

QRect DayLayout::slotRect(int column, int slot) const
{
    // The rectangle is not clipped, so a slot above the top slot gets a position above the slot
    // area.
    return QRect(columnLeft(column), slotTop() + (slot - m_topSlot) * rowHeight(),
                 columnRight(column) - columnLeft(column), rowHeight());
}

int DayLayout::firstSlot(const TimeRange &times, const QDate &day) const
{
    // A session carried over from an earlier day starts at the top of this one.
    return times.start < startOfDay(day) ? 0 : slotOf(times.start.time());
}

int DayLayout::endSlot(const TimeRange &times, const QDate &day) const
{
    const int first = firstSlot(times, day);
    // This test must come first, because the time of day of a finish on a later date says nothing
    // about this column.
    if (times.finish >= startOfDay(day.addDays(1)))
        return slotsPerDay();
    // A session without length still takes one slot, so that it can be seen and clicked.
    if (times.start == times.finish)
        return first + 1;
    // A finish within a second of a slot's start does not reach into that slot.
    const int finish = times.finish.time().msecsSinceStartOfDay();
    const int slotLength = m_timeInterval * 60'000;
    // With 30-minute slots a finish at 10:00 ends at slot 20, exclusive, while 10:05 reaches into
    // that slot and ends at 21.
    const int end = finish / slotLength + (finish % slotLength < 1000 ? 0 : 1);
    // A session shorter than a second can round back to its first slot, and this keeps the range
    // from being empty.
    return std::max(end, first + 1);
}

// Rebuilds both lists from the store in stages: strip items are collected and timed items get
// lanes as they are added, then strip lanes and spans follow once the lists are complete. Entries
// point at the items and do not own them.
void DayLayout::reload(const TSchedServer &server, const std::function<bool(TSchedItem *)> &canShow,
                       TSchedItem *newItem)
{
    m_strip.clear();
    m_entries = QList<QList<DayEntry>>(m_columns.size());
    for (int column = 0; column < m_columns.size(); ++column) {
        const QDate day = m_columns.at(column).date;
        QList<TSchedItem *> items = server.GetDayItems(day);
        // The new item goes in where the time order puts it, after items that compare equal,
        // because lanes are handed out in list order. The binary search needs the day's items
        // already sorted by ByTime.
        if (newItem && SessionLists::TouchesDay(*newItem, day))
            items.insert(std::upper_bound(items.begin(), items.end(), newItem,
                                          [](const TSchedItem *a, const TSchedItem *b) {
                                              return ByTime()(a) < ByTime()(b);
                                          }),
                         newItem);
        for (TSchedItem *item : items) {
            if (canShow && !canShow(item))
                continue;
            const TimeRange times = orderedTimes(*item);
            if (isStripItem(*item)) {
                // A long item turns up again under each further day it touches. It is entered
                // once, with its whole column range, and skipped after that.
                const bool listed =
                    std::any_of(m_strip.cbegin(), m_strip.cend(),
                                [item](const StripEntry &e) { return e.item == item; });
                if (listed)
                    continue;
                StripEntry entry{item, times, -1, -1, 0};
                const QDate last = lastDayOf(times);
                for (int shown = 0; shown < m_columns.size(); ++shown) {
                    const QDate date = m_columns.at(shown).date;
                    // The shown days need not be consecutive, so columns are matched by date
                    // instead of counted from the start.
                    if (date < times.start.date() || date > last)
                        continue;
                    if (entry.firstColumn < 0)
                        entry.firstColumn = shown;
                    entry.lastColumn = shown;
                }
                m_strip.append(entry);
                continue;
            }
            DayEntry entry{item, times, firstSlot(times, day), endSlot(times, day), 0, 1};
            // The lane is chosen from the entries already in the column, so this has to come
            // before the append. The span stays 1 until computeSpans() runs.
            entry.level = freeLevel(column, entry.firstSlot, entry.endSlot);
            m_entries[column].append(entry);
        }
    }
    // Items that have left the store drop out of the selection. The new item is not stored yet, so
    // it is kept by name.
    for (auto it = m_selected.begin(); it != m_selected.end();)
        it = server.Contains(*it) || *it == newItem ? std::next(it) : m_selected.erase(it);
    // Lanes come before the top slot limit below, because their number changes the strip's height
    // and with it the number of fitting rows.
    assignStripLevels();
    computeSpans();
    m_topSlot = std::min(m_topSlot, std::max(0, slotsPerDay() - fittingRows()));
}

void DayLayout::clearItems()
{
    m_strip.clear();
    m_entries = QList<QList<DayEntry>>(m_columns.size());
    m_selected.clear();
}

int DayLayout::stripLanes() const
{
    int lanes = 0;
    for (const StripEntry &entry : m_strip)
        lanes = std::max(lanes, entry.level + 1);
    return lanes;
}

// Gathers the entries linked to the range directly or through others, widening the range until a
// pass adds nothing. From slots 2 to 5, an entry at 4 to 8 widens it to 2 to 8, which then takes
// in one at 7 to 9. An entry already placed is part of its own cluster. The pointers lead into the
// column's list and are good until that list changes.
QList<const DayEntry *> DayLayout::overlapCluster(int column, int first, int end) const
{
    QList<const DayEntry *> cluster;
    for (;;) {
        // A wider pass finds the earlier entries again, so the list starts afresh to avoid
        // duplicates.
        cluster.clear();
        int widerFirst = first;
        int widerEnd = end;
        for (const DayEntry &entry : m_entries.at(column)) {
            if (!overlaps(first, end, entry.firstSlot, entry.endSlot))
                continue;
            cluster.append(&entry);
            widerFirst = std::min(widerFirst, entry.firstSlot);
            widerEnd = std::max(widerEnd, entry.endSlot);
        }
        if (widerFirst == first && widerEnd == end)
            break;
        first = widerFirst;
        end = widerEnd;
    }
    // freeLevel() and computeSpans() both stop early and depend on ascending lanes.
    std::stable_sort(cluster.begin(), cluster.end(),
                     [](const DayEntry *a, const DayEntry *b) { return a->level < b->level; });
    return cluster;
}

// Finds the lowest lane free over the range. With lanes 0 and 2 taken, the count rises to 1 at the
// first entry, and the second, in lane 2, shows the gap, so the result is 1. Counting one lane per
// overlap relies on entries being added in order of start, so that no lane holds two entries
// overlapping the new one.
int DayLayout::freeLevel(int column, int first, int end) const
{
    int level = 0;
    for (const DayEntry *entry : overlapCluster(column, first, end)) {
        if (entry->level > level)
            break;
        // A cluster member linked through others may not touch this range, and then its lane is
        // free here.
        if (overlaps(first, end, entry->firstSlot, entry->endSlot))
            ++level;
    }
    return level;
}

// Covers the whole cluster, not just direct neighbours, so linked sessions divide the column by
// the same number and their lanes line up.
int DayLayout::clusterTopLevel(int column, const DayEntry &entry) const
{
    int top = entry.level;
    for (const DayEntry *other : overlapCluster(column, entry.firstSlot, entry.endSlot))
        top = std::max(top, other->level);
    return top;
}

void DayLayout::computeSpans()
{
    for (int column = 0; column < m_entries.size(); ++column) {
        for (DayEntry &entry : m_entries[column]) {
            const QList<const DayEntry *> cluster =
                overlapCluster(column, entry.firstSlot, entry.endSlot);
            // The entry may first reach to the cluster's last lane. In a cluster with top lane 2,
            // an entry in lane 0 starts with a span of 3, and if it overlaps just the one in lane
            // 2, the loop below cuts that to 2.
            int span = clusterTopLevel(column, entry) - entry.level + 1;
            for (const DayEntry *other : cluster) {
                if (other->level > entry.level &&
                    overlaps(entry.firstSlot, entry.endSlot, other->firstSlot, other->endSlot)) {
                    span = std::min(span, other->level - entry.level);
                    // The cluster is sorted by lane, so the first overlap to the right is the
                    // nearest.
                    break;
                }
            }
            entry.span = span;
        }
    }
}

void DayLayout::assignStripLevels()
{
    // Lanes are filled in order of start, because a lane remembers just its latest finish. Equal
    // starts are ordered by address through std::less, which is defined for unrelated pointers
    // where a plain comparison is not.
    std::sort(m_strip.begin(), m_strip.end(), [](const StripEntry &a, const StripEntry &b) {
        if (a.times.start != b.times.start)
            return a.times.start < b.times.start;
        return std::less<TSchedItem *>()(a.item, b.item);
    });
    // A lane is free for an entry when its last entry ends strictly before the entry starts:
    // two long sessions that touch stay in two lanes.
    QList<QDateTime> laneEnds;
    for (StripEntry &entry : m_strip) {
        int lane = 0;
        // Takes the first free lane, and a new one is opened below when none is free.
        while (lane < laneEnds.size() && !(laneEnds.at(lane) < entry.times.start))
            ++lane;
        if (lane == laneEnds.size())
            laneEnds.append(entry.times.finish);
        else
            laneEnds[lane] = entry.times.finish;
        entry.level = lane;
    }
}

QRect DayLayout::timedItemRect(int column, const DayEntry &entry) const
{
    const int bottomSlot = m_topSlot + visibleRows();
    // An item scrolled out of view gets a null rectangle, which timeBarRect() and itemHitTest()
    // test for.
    if (entry.endSlot <= m_topSlot || entry.firstSlot >= bottomSlot)
        return {};
    // Items partly in view are cut to the visible rows, so the top of the rectangle need not be
    // the session's start.
    const int top = slotTop() + (std::max(entry.firstSlot, m_topSlot) - m_topSlot) * rowHeight();
    const int bottom = slotTop() + (std::min(entry.endSlot, bottomSlot) - m_topSlot) * rowHeight();
    const int base = columnLeft(column) + barWidth;
    const int topLevel = clusterTopLevel(column, entry);
    // The slots' time bar on the left is left out of the shared width. For a column from 50 to 350
    // and two lanes the base is 56 and a lane is 147 wide, so the lanes start at 56 and 203.
    const int laneWidth = (columnRight(column) - base) / (topLevel + 1);
    const int left = base + laneWidth * entry.level;
    int right = left + laneWidth * entry.span;
    // An entry that stops short of the last lane gives up one more bar width. In that example lane
    // 0 ends at 191 and lane 1 at 344, which leaves a gap between neighbours as well as a strip of
    // free slot at the right.
    if (entry.level + entry.span - 1 < topLevel)
        right -= barWidth;
    right -= barWidth;
    // QRect counts both corners as inside, hence the ones taken off.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Shows the exact times within a rectangle that is rounded to whole slots. From 09:10 to 09:50 the
// item covers 09:00 to 10:00, and with 20-pixel rows of 30 minutes the bar starts 6 pixels down
// and ends 33 down.
QRect DayLayout::timeBarRect(int column, const DayEntry &entry) const
{
    const QRect item = timedItemRect(column, entry);
    if (item.isEmpty())
        return {};
    const QDateTime dayStart = startOfDay(m_columns.at(column).date);
    const double slotSeconds = m_timeInterval * 60.0;
    const auto y = [&](const QDateTime &time) {
        // Times on other days are held to this day's limits, so a session crossing midnight has
        // its bar run to the column's end.
        const double seconds =
            double(std::clamp<qint64>(secondsBetween(dayStart, time), 0, minutesPerDay * 60));
        return slotTop() + int((seconds / slotSeconds - m_topSlot) * rowHeight());
    };
    const int top = std::max(item.top(), y(entry.times.start));
    // The bar stays within the clipped item, and a session without length still aims for one
    // pixel.
    const int bottom = std::min(item.bottom() + 1, std::max(y(entry.times.finish), top + 1));
    return QRect(item.left(), top, barWidth, bottom - top);
}

QRect DayLayout::stripItemRect(const StripEntry &entry) const
{
    const int left = columnLeft(entry.firstColumn) + stripMargin;
    const int right = columnRight(entry.lastColumn) - stripMargin;
    // Lanes are two pixels further apart than a line is high, and the first starts two below the
    // header, within the height that stripHeightFor() reserves.
    return QRect(left, headerHeight() + (lineHeight() + 2) * entry.level + 2, right - left,
                 lineHeight());
}

// Looks at where sessions start, so one that began above the top row counts even when its lower
// part is in view.
bool DayLayout::hasMoreUp() const
{
    for (const QList<DayEntry> &entries : m_entries)
        for (const DayEntry &entry : entries)
            if (entry.firstSlot < m_topSlot)
                return true;
    return false;
}

bool DayLayout::hasMoreDown() const
{
    // A session starting in the last visible row is mostly hidden: the button shows for it too.
    for (const QList<DayEntry> &entries : m_entries)
        for (const DayEntry &entry : entries)
            if (entry.firstSlot >= m_topSlot + visibleRows() - 1)
                return true;
    return false;
}

QRect DayLayout::moreUpRect() const
{
    // Above the first row, beside its hour's label rather than over it.
    return QRect(QPoint(rulerWidth() - moreButton.width() - 2, slotTop() - moreButton.height() - 2),
                 moreButton);
}

QRect DayLayout::moreDownRect() const
{
    return QRect(QPoint(rulerWidth() - moreButton.width() - 2,
                        slotTop() + visibleRows() * rowHeight() - moreButton.height() - 2),
                 moreButton);
}

// Tests from the most specific part to the least. The two buttons lie over the ruler and must come
// before it, or they could not be hit. A point outside the view leaves the record at dpNone.
SchedHitRecord DayLayout::hitTest(const QPoint &point) const
{
    SchedHitRecord hit;
    if (!QRect(QPoint(0, 0), m_size).contains(point))
        return hit;
    hit.part = dpClient;
    hit.rect = QRect(QPoint(0, 0), m_size);
    if (hasMoreUp() && moreUpRect().contains(point)) {
        hit.part = dpMoreUp;
        hit.rect = moreUpRect();
    } else if (hasMoreDown() && moreDownRect().contains(point)) {
        hit.part = dpMoreDown;
        hit.rect = moreDownRect();
    } else if (point.x() < rulerWidth()) {
        rulerHitTest(point, hit);
    } else if (const int column = columnAt(point.x()); column >= 0) {
        hit.column = column;
        // The column's midnight is the default, and slotHitTest() replaces it with the slot's
        // start.
        hit.dateTime = startOfDay(m_columns.at(column).date);
        if (point.y() < headerHeight()) {
            hit.part = dpColumnHeader;
            hit.rect = QRect(columnLeft(column), 0, columnRight(column) - columnLeft(column),
                             headerHeight());
        } else if (point.y() >= slotTop()) {
            slotHitTest(column, point, hit);
        } else {
            stripHitTest(column, point, hit);
        }
    }
    return hit;
}

int DayLayout::slotUnder(const QPoint &point) const
{
    // Meant for points at or below the first row: above it the division rounds towards zero and
    // would name the top slot for a point in the strip.
    return m_topSlot + (point.y() - slotTop()) / rowHeight();
}

void DayLayout::rulerHitTest(const QPoint &point, SchedHitRecord &hit) const
{
    const int ruler = rulerWidth();
    if (point.y() < slotTop()) {
        hit.part = dpRulerHeader;
        hit.rect = QRect(0, 0, ruler, slotTop());
        return;
    }
    hit.part = dpRuler;
    hit.slot = slotUnder(point);
    hit.rect = QRect(0, slotTop() + (hit.slot - m_topSlot) * rowHeight(), ruler, rowHeight());
}

void DayLayout::slotHitTest(int column, const QPoint &point, SchedHitRecord &hit) const
{
    const int left = columnLeft(column);
    hit.slot = slotUnder(point);
    // Below the day's last slot there is just the column. The slot goes back to -1 and the date
    // stays at the day's start.
    if (hit.slot >= slotsPerDay()) {
        hit.part = dpColumn;
        hit.slot = -1;
        hit.rect = QRect(left, headerHeight(), columnRight(column) - left,
                         m_size.height() - headerHeight());
        return;
    }
    hit.part = dpSlotArea;
    // Set before the items are tried, so a hit on a session also tells which slot the pointer is
    // in, which can differ from the session's first slot.
    hit.dateTime = slotStart(m_columns.at(column).date, hit.slot);
    if (itemHitTest(column, point, hit))
        return;
    const QRect slot = slotRect(column, hit.slot);
    // Sessions start to the right of this bar, so it stays reachable in a slot that is full.
    if (point.x() < left + barWidth) {
        hit.part = dpSlotTimeBar;
        hit.rect = QRect(left, slot.top(), barWidth, slot.height());
    } else {
        hit.part = dpSlotCell;
        hit.rect = slot.adjusted(barWidth, 0, 0, 0);
    }
}

void DayLayout::stripHitTest(int column, const QPoint &point, SchedHitRecord &hit) const
{
    for (const StripEntry &entry : m_strip) {
        // The record keeps the column under the point, not the item's first one, and dragModeAt()
        // relies on that.
        if (column < entry.firstColumn || column > entry.lastColumn)
            continue;
        if (const QRect rect = stripItemRect(entry); rect.contains(point)) {
            hit.part = dpStripItem;
            hit.rect = rect;
            hit.item = entry.item;
            hit.level = entry.level;
            hit.selected = m_selected.contains(entry.item);
            return;
        }
    }
    hit.part = dpStripArea;
    hit.rect = QRect(columnLeft(column), headerHeight(), columnRight(column) - columnLeft(column),
                     stripHeight());
}

bool DayLayout::itemHitTest(int column, const QPoint &point, SchedHitRecord &hit) const
{
    for (const DayEntry &entry : m_entries.at(column)) {
        const QRect rect = timedItemRect(column, entry);
        if (rect.isEmpty())
            continue;
        const bool selected = m_selected.contains(entry.item);
        const QRect leftBar(rect.left(), rect.top(), barWidth, rect.height());
        // The order decides where parts share pixels: the time bar lies inside the left bar and
        // has to be tried before it. Edge handles lie outside the item, above and below, and exist
        // for selected items; a null rectangle contains no point.
        const QList<std::pair<TDayPart, QRect>> parts = {
            {dpTimedItem, rect.adjusted(barWidth, 0, 0, 0)},
            {dpItemTimeBar, timeBarRect(column, entry)},
            {dpItemLeftBar, leftBar},
            {dpItemTopEdge, selected
                                ? QRect(rect.left(), rect.top() - barWidth, rect.width(), barWidth)
                                : QRect()},
            {dpItemBottomEdge,
             selected ? QRect(rect.left(), rect.bottom() + 1, rect.width(), barWidth) : QRect()},
        };
        for (const auto &[part, partRect] : parts) {
            if (!partRect.contains(point))
                continue;
            hit.part = part;
            hit.rect = partRect;
            hit.item = entry.item;
            hit.level = entry.level;
            hit.selected = selected;
            return true;
        }
    }
    return false;
}

// Expects a record from hitTest() on this same layout, since it reads the item and the column from
// it.
TSchedDragMode DayLayout::dragModeAt(const SchedHitRecord &hit, const QPoint &point) const
{
    switch (hit.part) {
    case dpStripItem: {
        const TimeRange times = orderedTimes(*hit.item);
        const QDate day = m_columns.at(hit.column).date;
        // An end can be dragged just in the column where the item really starts or finishes. If it
        // began before the first shown day, its left end is merely where the view cuts it, and a
        // drag there moves the whole item.
        if (point.x() - hit.rect.left() < grabZone && times.start.date() == day)
            return dmResizeStartDays;
        if (hit.rect.right() - point.x() < grabZone && lastDayOf(times) == day)
            return dmResizeEndDays;
        return dmMove;
    }
    case dpTimedItem:
        // The start is tested first, so it wins in an item so low that both grab zones meet.
        if (point.y() - hit.rect.top() < grabZone)
            return dmResizeStartTime;
        if (hit.rect.bottom() - point.y() < grabZone)
            return dmResizeEndTime;
        return dmMove;
    case dpItemTopEdge:
        return dmResizeStartTime;
    case dpItemBottomEdge:
        return dmResizeEndTime;
    case dpItemLeftBar:
    case dpItemTimeBar:
        return dmMove;
    // Free slots, headers, the ruler and the buttons hold no item to drag.
    default:
        return dmNone;
    }
}

} // namespace tolvane::scheduler
