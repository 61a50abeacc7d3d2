/*
 * Works out where the seven days of a week and their session lines lie in a view, and turns points
 * and Tab presses back into days and sessions. setWeek() picks the days; reload() then takes the
 * store's sessions for them, clips them to the week and gives each a line number. The rectangle
 * methods compute afresh from those entries, the client size and the day's scroll offset, and
 * hitTest() uses the same rectangles. After setWeek() answers true, the entries are still the old
 * week's until reload() or clearItems() is called.
 */
#include "scheduler/core/WeekLayout.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/core/TSchedServer.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

constexpr QSize moreButton{22, 12};
// Pixels at each end of a long session's bar where a drag resizes instead of moving; it also
// widens the grip of a single-day line.
constexpr int edgeZone = 4;

bool isWeekend(int weekday)
{
    return weekday == dwSaturday || weekday == dwSunday;
}

} // namespace

// Keeps a reference to the metrics, which must outlive the layout. The week start is still null
// here, so setWeek() sees a change and creates the seven line offsets.
WeekLayout::WeekLayout(const SchedTextMetrics &metrics) : m_metrics(metrics)
{
    setWeek(QDate::currentDate(), dwLocaleDefault);
}

TSchedFirstDayOfWeek WeekLayout::effectiveFirstDay(TSchedFirstDayOfWeek firstDay)
{
    // 2 January 2000 was a Sunday: the week start of a Saturday is the first day itself.
    const QDate saturday(2000, 1, 8);
    const auto day = TSchedFirstDayOfWeek(schedWeekDay(StartOfWeekDay(firstDay, saturday)));
    // Monday replaces Sunday because boxOf() counts on Saturday coming directly before Sunday
    // within the week.
    return day == dwSunday ? dwMonday : day;
}

// The view is cut into three rows of d = H / 3, and the weekend days take half a row each. With H
// = 300 and a Monday start, Monday to Wednesday fill 0-100, 100-200 and 200-300 on the left,
// Thursday and Friday the first two on the right, Saturday 200-250 and Sunday 250-300. Boxes that
// end the column use H itself, so the pixels lost by the division go to the last row.
WeekBox WeekLayout::boxOf(int index, int weekday, bool weekendBefore, int height)
{
    const int H = height;
    const int d = H / 3;
    const int h = d / 2;
    const bool saturday = weekday == dwSaturday;
    const bool sunday = weekday == dwSunday;
    switch (index) {
    case 0:
        return saturday || sunday ? WeekBox{0, 0, h, 0} : WeekBox{0, 0, d, 0};
    case 1:
        if (sunday)
            return {0, h, d, 0};
        return saturday ? WeekBox{0, d, d + h, 1} : WeekBox{0, d, 2 * d, 1};
    case 2:
        if (saturday)
            return {0, 2 * d, 2 * d + h, 1};
        if (sunday)
            return {0, d + h, 2 * d, 1};
        // With the weekend already past, two days have shared the first row, so the third day
        // takes the second row rather than the third.
        return weekendBefore ? WeekBox{0, d, 2 * d, 1} : WeekBox{0, 2 * d, H, 2};
    case 3:
        if (saturday)
            return {1, 0, h, 0};
        if (sunday)
            return {0, 2 * d + h, H, 2};
        return weekendBefore ? WeekBox{0, 2 * d, H, 2} : WeekBox{1, 0, d, 0};
    case 4:
        if (saturday)
            return {1, d, d + h, 1};
        // A Sunday here lies one pixel inside its half of the box: kept as the centre's
        // printed weeks have always shown it.
        if (sunday)
            return {1, h + 1, d - 1, 1};
        return weekendBefore ? WeekBox{1, 0, d, 0} : WeekBox{1, d, 2 * d, 1};
    case 5:
        if (saturday)
            return {1, 2 * d, 2 * d + h, 2};
        // Six days in a row always include a weekend day, so a working day here has the weekend
        // before it and weekendBefore need not be asked.
        return sunday ? WeekBox{1, d + h, 2 * d, 1} : WeekBox{1, d, 2 * d, 1};
    default:
        return sunday ? WeekBox{1, 2 * d + h, H, 2} : WeekBox{1, 2 * d, H, 2};
    }
}

// In a week from Monday the box right of Monday is Thursday, 3 days on; right of Thursday comes
// the next week's Monday, 4 days on. Going left mirrors this: Thursday to Monday is -3, Monday to
// the Thursday before is -4.
int WeekLayout::sideStep(const QDate &day, bool right)
{
    const int weekday = schedWeekDay(day);
    const bool rightColumn = weekday >= dwThursday;
    if (right)
        return rightColumn ? 4 : 3;
    return rightColumn ? -3 : -4;
}

bool WeekLayout::setWeek(const QDate &day, TSchedFirstDayOfWeek firstDay)
{
    const QDate start = StartOfWeekDay(effectiveFirstDay(firstDay), day);
    if (start == m_weekStart)
        return false;
    m_weekStart = start;
    // Called with unchanged values only to put the line offsets back to zero.
    setMoreButtons(m_moreUp, m_moreDown);
    return true;
}

int WeekLayout::dayIndex(const QDate &day) const
{
    const qint64 index = m_weekStart.daysTo(day);
    return index >= 0 && index < 7 ? int(index) : -1;
}

// Every call scrolls all days back to the top. With one button or none the list is empty, which
// makes offset() answer 0 and scrollDay() refuse.
void WeekLayout::setMoreButtons(bool up, bool down)
{
    m_moreUp = up;
    m_moreDown = down;
    m_offsets = up && down ? QList<int>(7, 0) : QList<int>();
}

int WeekLayout::headerHeight() const
{
    return m_metrics.textHeight() + 4;
}

int WeekLayout::lineHeight() const
{
    return m_metrics.textHeight() + 6;
}

WeekBox WeekLayout::box(int index) const
{
    // boxOf() sees one day at a time, so whether the weekend has already used up its shared row is
    // worked out here from the earlier days.
    bool weekendBefore = false;
    for (int i = 0; i < index; ++i)
        weekendBefore = weekendBefore || isWeekend(schedWeekDay(day(i)));
    return boxOf(index, schedWeekDay(day(index)), weekendBefore, m_size.height());
}

QRect WeekLayout::boxRect(int index) const
{
    const WeekBox b = box(index);
    const int middle = m_size.width() / 2;
    const int left = b.column == 0 ? 0 : middle;
    // The right column runs to the full width and so takes the odd pixel: a width of 401 gives 200
    // and 201.
    const int right = b.column == 0 ? middle : m_size.width();
    return QRect(left, b.top, right - left, b.bottom - b.top);
}

QRect WeekLayout::headerRect(int index) const
{
    const WeekBox b = box(index);
    const QRect rect = boxRect(index);
    return QRect(rect.left() + (b.column > 0 ? 1 : 0), rect.top() + edgeShift(index),
                 rect.width() - 2, headerHeight());
}

// Below an edge line (a box under another, or the Sunday under the Saturday) the header and
// the lines start a pixel lower, so that the line shows.
int WeekLayout::edgeShift(int index) const
{
    return box(index).row > 0 || schedWeekDay(day(index)) == dwSunday ? 1 : 0;
}

QString WeekLayout::headerFormat() const
{
    return weekHeaderFormat(m_metrics, m_size.width(), m_formats);
}

int WeekLayout::fittingLines(int index) const
{
    if (lineHeight() < 1)
        return 0;
    const QRect rect = boxRect(index);
    return std::max(0, (rect.height() - headerHeight()) / lineHeight());
}

// The highest line number in use plus one, not the number of sessions: empty lines above a session
// count too, since scrolling has to pass them.
int WeekLayout::dayLines(int index) const
{
    int lines = 0;
    for (const SchedLaneEntry &entry : m_entries)
        if (entry.covers(day(index)))
            lines = std::max(lines, entry.level + 1);
    return lines;
}

int WeekLayout::offset(int index) const
{
    return m_offsets.isEmpty() ? 0 : m_offsets.at(index);
}

bool WeekLayout::scrollDay(int index, int delta)
{
    if (m_offsets.isEmpty() || index < 0 || index > 6)
        return false;
    // The last line may scroll up to the bottom of the box but no further: 6 lines of which 4 fit
    // allow offsets 0 to 2. A delta of 0 only brings an offset that has become too large back into
    // range.
    const int highest = std::max(0, dayLines(index) - fittingLines(index));
    const int value = std::clamp(m_offsets.at(index) + delta, 0, highest);
    if (value == m_offsets.at(index))
        return false;
    m_offsets[index] = value;
    return true;
}

bool WeekLayout::revealItem(const TSchedItem *item)
{
    const int found = entryOf(item);
    if (found < 0 || m_offsets.isEmpty())
        return false;
    // The day is the first one the session covers within this week, which for a session begun
    // earlier is the week's first day.
    const int index = dayIndex(m_entries.at(found).first);
    if (index <= 0)
        return false;
    bool moved = false;
    const int level = m_entries.at(found).level;
    // Steps one line at a time, first up and then down; a step refused by scrollDay() ends the
    // loop even if the line still does not show.
    while (level < offset(index) && scrollDay(index, -1))
        moved = true;
    while (level - offset(index) >= fittingLines(index) && scrollDay(index, 1))
        moved = true;
    return moved;
}

bool WeekLayout::hasMoreUp(int index) const
{
    return m_moreUp && offset(index) > 0;
}

bool WeekLayout::hasMoreDown(int index) const
{
    return m_moreDown && dayLines(index) - offset(index) > fittingLines(index);
}

QRect WeekLayout::moreUpRect(int index) const
{
    const QRect rect = boxRect(index);
    return QRect(QPoint(rect.right() - moreButton.width() - 1, rect.top() + headerHeight() + 2),
                 moreButton);
}

QRect WeekLayout::moreDownRect(int index) const
{
    const QRect rect = boxRect(index);
    return QRect(
        QPoint(rect.right() - moreButton.width() - 1, rect.bottom() - moreButton.height() - 1),
        moreButton);
}

// The order matters: levels are assigned to the sorted entries, and renumberDays() starts from
// those levels. The new item, when given, must also pass canShow.
void WeekLayout::reload(const TSchedServer &server,
                        const std::function<bool(TSchedItem *)> &canShow, TSchedItem *newItem)
{
    m_entries.clear();
    QList<TSchedItem *> items = server.GetRangeItems(m_weekStart, m_weekStart.addDays(7));
    if (newItem)
        items.append(newItem);
    const QDate weekLast = m_weekStart.addDays(6);
    for (TSchedItem *item : std::as_const(items)) {
        if (canShow && !canShow(item))
            continue;
        // The entry's days are clipped to the week, so a session from Sunday to Tuesday begins on
        // Monday in a Monday week. Code that needs the true start or end asks the item instead.
        const QDate first = std::max(itemStart(*item).date(), m_weekStart);
        const QDate last = std::min(itemLastDay(*item), weekLast);
        if (first <= last)
            m_entries.append({item, first, last});
    }
    sortLaneEntries(m_entries);
    assignLevels(m_entries);
    renumberDays();
    // The day may have fewer lines than before, so each offset is brought back into its range; the
    // list is empty when there is no scrolling.
    for (int index = 0; index < m_offsets.size(); ++index)
        scrollDay(index, 0);
}

// The entries point to items they do not own. Empty or reload them before a listed item is
// deleted, since other methods read through these pointers.
void WeekLayout::clearItems()
{
    m_entries.clear();
}

QList<int> WeekLayout::dayEntries(int index) const
{
    QList<int> found;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).covers(day(index)))
            found.append(i);
    return found;
}

// Each day's lines run from the line of its leading session: the longest sessions first,
// keeping the line they have in the days before, and the shorter ones after them in time
// order.
void WeekLayout::renumberDays()
{
    // Renumbering works day by day from the first, and an entry has one level for all its days, so
    // each day starts from what the earlier days left and may change it again. The indexes in
    // touching stay valid because only levels change, never the order of the entries.
    const auto longer = [this](int i) {
        return itemMinutes(*m_entries.at(i).item) > minutesPerDay;
    };
    const auto oneDay = [this](int i) {
        return itemMinutes(*m_entries.at(i).item) == minutesPerDay;
    };
    for (int index = 0; index < 7; ++index) {
        const QList<int> touching = dayEntries(index);
        if (touching.isEmpty())
            continue;
        // The leading session is the first longer than a day, else the first of exactly one day,
        // else simply the first; it only decides the starting line.
        auto lead = std::find_if(touching.cbegin(), touching.cend(), longer);
        if (lead == touching.cend())
            lead = std::find_if(touching.cbegin(), touching.cend(), oneDay);
        if (lead == touching.cend())
            lead = touching.cbegin();
        int line = m_entries.at(*lead).level;
        for (const int i : touching)
            if (longer(i))
                m_entries[i].level = line++;
        for (const int i : touching)
            if (!longer(i))
                m_entries[i].level = line++;
    }
}

int WeekLayout::entryOf(const TSchedItem *item) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).item == item)
            return i;
    return -1;
}

QRect WeekLayout::lineRect(int entry, int index) const
{
    const SchedLaneEntry &e = m_entries.at(entry);
    // An index of -1, as dayIndex() gives for a day outside the week, yields an empty rectangle;
    // the entry itself must exist.
    if (index < 0 || !e.covers(day(index)))
        return {};
    // Level 3 in a day scrolled by 1 is drawn as the third line of the box, visible = 2.
    const int visible = e.level - offset(index);
    if (visible < 0 || visible >= fittingLines(index))
        return {};
    const QRect rect = boxRect(index);
    return QRect(rect.left(),
                 rect.top() + headerHeight() + visible * lineHeight() + edgeShift(index),
                 rect.width(), lineHeight());
}

QRect WeekLayout::barRect(int entry, int index) const
{
    const QRect line = lineRect(entry, index);
    if (line.isEmpty())
        return {};
    int right = line.right() - 2;
    // In the right column the bar's end is measured from the view's edge: with a width of 400 it
    // is 396 on the session's true last day and 395 on the others. A session going on into the
    // next week therefore gets 395 throughout.
    if (box(index).column == 1)
        right = m_size.width() - (itemLastDay(*m_entries.at(entry).item) == day(index) ? 4 : 5);
    return QRect(QPoint(line.left() + 4, line.top()), QPoint(right, line.bottom()));
}

QRect WeekLayout::editRect(int entry) const
{
    const SchedLaneEntry &e = m_entries.at(entry);
    const int index = dayIndex(e.first);
    if (isMultiDayItem(*e.item))
        return barRect(entry, index).adjusted(2, 1, -2, -1);
    const QRect line = lineRect(entry, index);
    if (line.isEmpty())
        return {};
    // A single-day line keeps its start time visible, and the editor begins after it: a time text
    // 30 wide puts the field 36 pixels from the line's left.
    const int text = m_metrics.textWidth(m_formats.Time(itemStart(*e.item).time()).toLower() + u' ');
    return line.adjusted(4 + 2 + text, 1, -4, -1);
}

WeekHitRecord WeekLayout::hitTest(const QPoint &point) const
{
    WeekHitRecord hit;
    if (!QRect(QPoint(0, 0), m_size).contains(point))
        return hit;
    // Until a box is found the hit is the bare client area with the week's first day, and that is
    // also the answer for a point in no box.
    hit.part = wpClient;
    hit.date = m_weekStart;
    hit.rect = QRect(QPoint(0, 0), m_size);
    for (int index = 0; index < 7; ++index) {
        const QRect rect = boxRect(index);
        if (!rect.contains(point))
            continue;
        const WeekBox b = box(index);
        hit.day = index;
        hit.date = day(index);
        hit.row = b.row;
        hit.column = b.column;
        // The more buttons lie over the session lines, so they are tested first, and only while
        // they have something to scroll to.
        if (hasMoreDown(index) && moreDownRect(index).contains(point)) {
            hit.part = wpMoreDown;
            hit.rect = moreDownRect(index);
            return hit;
        }
        if (hasMoreUp(index) && moreUpRect(index).contains(point)) {
            hit.part = wpMoreUp;
            hit.rect = moreUpRect(index);
            return hit;
        }
        const int itemsTop = rect.top() + headerHeight() + edgeShift(index);
        if (point.y() < itemsTop) {
            hit.part = wpDayHeader;
            hit.rect = headerRect(index);
            return hit;
        }
        // The reverse of lineRect(): the line under the point plus the lines scrolled away.
        const int level = (point.y() - itemsTop) / lineHeight() + offset(index);
        for (int i = 0; i < m_entries.size(); ++i) {
            const SchedLaneEntry &entry = m_entries.at(i);
            if (entry.level == level && entry.covers(hit.date)) {
                const QRect line = lineRect(i, index);
                // A strip too low for a whole line can remain at the bottom of the box. A level
                // that falls there has no visible line, so the point counts as the day box.
                if (line.isEmpty())
                    break;
                hit.part = wpItemLine;
                hit.item = entry.item;
                hit.entry = i;
                hit.rect = line;
                return hit;
            }
        }
        hit.part = wpDayBox;
        hit.rect = rect;
        return hit;
    }
    return hit;
}

TSchedDragMode WeekLayout::dragModeAt(const WeekHitRecord &hit, const QPoint &point) const
{
    if (hit.part != wpItemLine)
        return dmNone;
    const TSchedItem &item = *hit.item;
    // A single-day line is taken for moving only by its leftmost 8 pixels; elsewhere on it no drag
    // is offered.
    if (!isMultiDayItem(item))
        return point.x() < hit.rect.left() + 4 + edgeZone ? dmMove : dmNone;
    const QRect bar = barRect(hit.entry, hit.day);
    // The true start and end days are compared, not the clipped ones, so a session begun last week
    // cannot be resized from this week's first box. On a very short bar the start wins, being
    // tested first.
    if (hit.date == itemStart(item).date() && point.x() < bar.left() + edgeZone)
        return dmResizeStartDays;
    if (hit.date == itemLastDay(item) && point.x() > bar.right() - edgeZone)
        return dmResizeEndDays;
    return dmMove;
}

bool WeekLayout::startsOn(const SchedLaneEntry &entry, int index) const
{
    return itemStart(*entry.item).date() == day(index);
}

// Going forward, sessions that run past the day come before those that end on it. Going back, the
// list is searched from its end with the shorter sessions first, so that Shift+Tab enters a day
// from the bottom. The answer is nullptr when nothing matches.
TSchedItem *WeekLayout::firstOfDay(int index, bool forward) const
{
    const QDate date = day(index);
    const auto pick = [this, index](const auto &first, const auto &end, auto &&test) {
        for (auto it = first; it != end; ++it)
            if (test(*it))
                return it->item;
        return static_cast<TSchedItem *>(nullptr);
    };
    const auto spansDays = [&date](const SchedLaneEntry &e) { return itemLastDay(*e.item) > date; };
    if (forward) {
        const auto begin = m_entries.cbegin();
        const auto end = m_entries.cend();
        if (TSchedItem *found = pick(begin, end, [&](const SchedLaneEntry &e) {
                return startsOn(e, index) && spansDays(e);
            }))
            return found;
        return pick(begin, end,
                    [&](const SchedLaneEntry &e) { return startsOn(e, index) && !spansDays(e); });
    }
    const auto begin = m_entries.crbegin();
    const auto end = m_entries.crend();
    if (TSchedItem *found = pick(begin, end, [&](const SchedLaneEntry &e) {
            return startsOn(e, index) && itemMinutes(*e.item) < minutesPerDay;
        }))
        return found;
    if (TSchedItem *found = pick(begin, end, [&](const SchedLaneEntry &e) {
            return e.covers(date) && itemMinutes(*e.item) == minutesPerDay;
        }))
        return found;
    return pick(begin, end,
                [&](const SchedLaneEntry &e) { return startsOn(e, index) && spansDays(e); });
}

TSchedItem *WeekLayout::tabTarget(const TSchedItem *focused, const QDate &current,
                                  bool forward) const
{
    const int step = forward ? 1 : -1;
    // A current day outside the shown week counts as the week's first day.
    const int currentIndex = std::max(0, dayIndex(current));
    const auto dayHasStart = [this](int index) {
        return std::any_of(m_entries.cbegin(), m_entries.cend(),
                           [this, index](const SchedLaneEntry &e) { return startsOn(e, index); });
    };
    // With nothing focused, Tab may stop on the current day itself, while Shift+Tab begins with
    // the day before.
    int from = forward ? currentIndex : currentIndex - 1;
    if (const int found = entryOf(focused); found >= 0) {
        const int line = m_entries.at(found).level + step;
        // The neighbouring line of the same day comes first, but only if its session starts that
        // day; otherwise the search moves on to the next day in the direction.
        for (const SchedLaneEntry &entry : m_entries)
            if (entry.level == line && startsOn(entry, currentIndex))
                return entry.item;
        from = currentIndex + step;
    }
    // One pass over the week, so that a week whose sessions all began earlier ends the search.
    for (int n = 0; n < 7; ++n) {
        // Wraps within the week and keeps the index positive, as % can be negative in C++: -1
        // becomes 6. The current day is reached again last when a session is focused, so a lone
        // session can be its own target.
        const int index = ((from + step * n) % 7 + 7) % 7;
        if (dayHasStart(index))
            return firstOfDay(index, forward);
    }
    return nullptr;
}

} // namespace tolvane::scheduler
