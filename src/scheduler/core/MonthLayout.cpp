/*
 * Computes the geometry of a month grid and places sessions in it as lines and bars. Start day,
 * options and visible days determine the columns; reload turns the store's items into entries, at
 * least one for each week row a long session touches, and gives them levels. Row heights, cell
 * rectangles, scrolling and hit tests all derive from those columns, levels and the line offset of
 * each row. Changing the start, the week count or the weekend option leaves the entries as they
 * were, so reload has to follow.
 */
#include "scheduler/core/MonthLayout.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/core/TSchedServer.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

constexpr QSize moreButton{22, 12};
// Half the width of the zone at a bar's end that resizes it; dragModeAt doubles it to 8 pixels.
constexpr int edgeZone = 4;

int mulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits so that it cannot overflow, and a zero divisor, as with no
    // visible columns, gives 0. The result is rounded toward zero.
    return c == 0 ? 0 : int(qint64(a) * b / c);
}

} // namespace

MonthLayout::MonthLayout(const SchedTextMetrics &metrics) : m_metrics(metrics)
{
    setStart(QDate::currentDate(), dwLocaleDefault);
    setWeeks(5);
    buildColumns();
}

bool MonthLayout::setStart(const QDate &day, TSchedFirstDayOfWeek firstDay)
{
    m_firstDay = firstDay;
    // 8 January 2000 was a Saturday: its week start is the first day itself.
    auto effective =
        TSchedFirstDayOfWeek(schedWeekDay(StartOfWeekDay(firstDay, QDate(2000, 1, 8))));
    // A shared weekend column needs the Saturday and the Sunday next to each other in one row. A
    // week from Sunday would put them at its two ends, so it starts on Monday instead.
    if (compressed() && effective == dwSunday)
        effective = dwMonday;
    const QDate first = StartOfWeekDay(effective, day);
    // The columns are rebuilt even when the first day stays, because setOptions comes through here
    // after the weekend option may have changed.
    if (first == m_first) {
        buildColumns();
        return false;
    }
    // Counted in whole weeks: a shift of fewer than seven days, as when only the first weekday
    // changes, gives 0 and the rows keep their offsets.
    const qint64 moved = m_first.isValid() ? m_first.daysTo(first) / 7 : 0;
    m_first = first;
    // A row's scrolled lines go with its week; rows that come in start at the top.
    if (!m_offsets.isEmpty()) {
        // With 5 weeks and a step of two weeks forward, row 0 takes the offset of the old row 2,
        // while rows 3 and 4 get 0.
        QList<int> offsets(m_weeks, 0);
        for (int row = 0; row < m_weeks; ++row)
            if (const qint64 from = row + moved; from >= 0 && from < m_weeks)
                offsets[row] = m_offsets.at(int(from));
        m_offsets = offsets;
    }
    buildColumns();
    return true;
}

void MonthLayout::setWeeks(int weeks)
{
    m_weeks = weeks <= 0 ? 5 : weeks;
    // Rows scroll only when both buttons are on. The list then holds one offset for each row;
    // otherwise it is empty, which rowOffset and scrollRow take to mean no scrolling. A new week
    // count puts the rows back at the top.
    m_offsets = m_moreUp && m_moreDown ? QList<int>(m_weeks, 0) : QList<int>();
    m_rowLines = QList<int>(m_weeks, 0);
    layoutRows();
}

void MonthLayout::setOptions(TSchedMonthOptions options)
{
    m_options = options;
    // Turning compression on or off can move the start of the week, so the current first day is
    // run through setStart again. That call does not lay out the rows, hence the separate step
    // after it.
    setStart(m_first, m_firstDay);
    layoutRows();
}

void MonthLayout::setVisibleDays(TSchedWeekDays days)
{
    m_visibleDays = days;
    buildColumns();
}

void MonthLayout::setMoreButtons(bool up, bool down)
{
    m_moreUp = up;
    m_moreDown = down;
    m_offsets = up && down ? QList<int>(m_weeks, 0) : QList<int>();
}

void MonthLayout::setClientSize(const QSize &size)
{
    m_size = size;
    layoutRows();
}

int MonthLayout::rowOf(const QDate &date) const
{
    return isShown(date) ? int(m_first.daysTo(date) / 7) : -1;
}

bool MonthLayout::isShown(const QDate &date) const
{
    const qint64 index = m_first.daysTo(date);
    return index >= 0 && index < 7 * m_weeks;
}

bool MonthLayout::isVisible(int index) const
{
    return IsWeekDayIn(m_visibleDays, m_first.addDays(index));
}

int MonthLayout::headerHeight() const
{
    return m_metrics.textHeight() + 6;
}

int MonthLayout::cellHeaderHeight() const
{
    return m_metrics.textHeight() + 4;
}

int MonthLayout::lineHeight() const
{
    return m_metrics.textHeight() + 6;
}

// The visible days in week order; with compressed weekends the Saturday and the Sunday share
// one column.
void MonthLayout::buildColumns()
{
    m_columns.clear();
    const int f = schedWeekDay(m_first);
    // The index of Saturday within the week, Saturday being weekday 7: a week that starts on
    // Monday, weekday 2, has it at 5.
    const int saturday = 7 - f;
    for (int index = 0; index < 7; ++index) {
        if (!isVisible(index))
            continue;
        // The Sunday joins the previous column only if that one holds the Saturday. With the
        // Saturday hidden, the Sunday gets a column of its own.
        if (compressed() && index == saturday + 1 && !m_columns.isEmpty() &&
            m_columns.last().contains(saturday)) {
            m_columns.last().append(index);
            continue;
        }
        m_columns.append(QList<int>{index});
    }
}

bool MonthLayout::pairShown() const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(),
                       [](const QList<int> &days) { return days.size() == 2; });
}

int MonthLayout::columnOf(int index) const
{
    for (int column = 0; column < m_columns.size(); ++column)
        if (m_columns.at(column).contains(index))
            return column;
    return -1;
}

int MonthLayout::columnLeft(int column) const
{
    // Each column's left edge is computed from the full width, so rounding errors do not add up
    // and neighbours share an edge. At 400 pixels and 7 columns the edges are 0, 57, 114 and so on
    // up to 342, and the last column is 58 wide.
    return mulDiv(m_size.width(), column, columnCount());
}

int MonthLayout::columnRight(int column) const
{
    return mulDiv(m_size.width(), column + 1, columnCount());
}

QRect MonthLayout::headerCellRect(int column) const
{
    return QRect(columnLeft(column), 0, columnRight(column) - columnLeft(column), headerHeight());
}

QString MonthLayout::headerText(int column) const
{
    const QList<int> &days = m_columns.at(column);
    if (days.size() == 2)
        return weekdayName(dwSaturday, false) + u'/' + weekdayName(dwSunday, false);
    // The widest of all seven names decides, not the name of this column, so the single-day
    // headers switch between long and short names together.
    int widest = 0;
    for (int weekday = dwSunday; weekday <= dwSaturday; ++weekday)
        widest = std::max(widest, m_metrics.textWidth(weekdayName(weekday, true)));
    const bool longFits = columnCount() > 0 && widest + 4 < m_size.width() / columnCount();
    return weekdayName(schedWeekDay(m_first.addDays(days.first())), longFits);
}

QString MonthLayout::cellHeaderText(int row, int index) const
{
    const bool longFits =
        columnCount() > 0 &&
        monthLongTextsFit(m_metrics, m_size.width() / columnCount(), m_formats);
    return monthCellHeaderText(day(row, index), row == 0 && columnOf(index) == 0, longFits,
                               m_formats);
}

int MonthLayout::dayNeed(int row, int index) const
{
    int need = 0;
    const QDate date = day(row, index);
    for (const SchedLaneEntry &entry : m_entries)
        if (entry.covers(date))
            need = std::max(need, entry.level + 1);
    return need;
}

int MonthLayout::rowNeed(int row) const
{
    int need = 0;
    for (const QList<int> &days : m_columns) {
        int column = 0;
        for (const int index : days)
            column += dayNeed(row, index);
        // Days sharing a column are stacked, so their needs add up: 2 lines on Saturday and 3 on
        // Sunday make 5. The widest need among the columns sets the row's.
        need = std::max(need, column);
    }
    return need;
}

void MonthLayout::layoutRows()
{
    const int top = headerHeight();
    const int area = std::max(0, m_size.height() - top);
    m_rowTops = QList<int>(m_weeks + 1, 0);
    // Equal rows do not depend on the entries. The last edge falls exactly on the bottom of the
    // client area, and m_rowLines is not updated in this mode.
    if (m_options & moFixedDaySize) {
        for (int row = 0; row <= m_weeks; ++row)
            m_rowTops[row] = top + mulDiv(area, row, m_weeks);
        return;
    }
    // A shared weekend column stacks two cells, each with its own header, so every row sets aside
    // room for two.
    const int header = cellHeaderHeight() * (compressed() && pairShown() ? 2 : 1);
    int total = 0;
    for (int row = 0; row < m_weeks; ++row) {
        m_rowLines[row] = rowNeed(row);
        total += m_rowLines.at(row);
    }
    const int room = lineHeight() > 0 ? (area - header * m_weeks) / lineHeight() : 0;
    // Spreads the available lines over the rows: spare ones go to the row with the fewest, missing
    // ones come from the row with the most. Needs of 1, 4 and 2 become 3, 4 and 3 with room for 10
    // lines, and 1, 2 and 2 with room for 5.
    while (total != room) {
        if (total < room) {
            ++m_rowLines[int(std::min_element(m_rowLines.cbegin(), m_rowLines.cend()) -
                             m_rowLines.cbegin())];
            ++total;
            continue;
        }
        const auto most = std::max_element(m_rowLines.begin(), m_rowLines.end());
        // In a very low window the room can be negative; the loop must stop once no row has a line
        // left to give.
        if (*most < 1)
            break;
        --*most;
        --total;
    }
    m_rowTops[0] = top;
    for (int row = 0; row < m_weeks; ++row)
        m_rowTops[row + 1] = m_rowTops.at(row) + header + m_rowLines.at(row) * lineHeight();
    // The last row also takes the pixels left over from dividing the area into whole lines.
    m_rowTops[m_weeks] = m_size.height();
}

int MonthLayout::rowOffset(int row) const
{
    return m_offsets.isEmpty() || row < 0 ? 0 : m_offsets.at(row);
}

bool MonthLayout::scrollRow(int row, int delta)
{
    if (m_offsets.isEmpty() || row < 0 || row >= m_weeks)
        return false;
    // A row can scroll until its fullest cell shows its last line: 7 lines in a cell that fits 4
    // allow an offset of up to 3. A delta of 0 only pulls the offset back into range, as reload
    // needs.
    int highest = 0;
    for (const QList<int> &days : m_columns)
        for (const int index : days)
            highest = std::max(highest, dayNeed(row, index) - fittingLines(row, index));
    const int value = std::clamp(m_offsets.at(row) + delta, 0, highest);
    // Returning false when nothing changed is what ends the scrolling loops in revealItem.
    if (value == m_offsets.at(row))
        return false;
    m_offsets[row] = value;
    return true;
}

QRect MonthLayout::cellRect(int row, int index) const
{
    const int column = columnOf(index);
    // Hidden days and rows out of range give a null rectangle, which fittingLines turns into 0
    // lines.
    if (column < 0 || row < 0 || row >= m_weeks)
        return {};
    const int left = columnLeft(column);
    const int right = columnRight(column);
    int top = rowTop(row);
    int bottom = rowBottom(row);
    const QList<int> &days = m_columns.at(column);
    if (days.size() == 2) {
        // The Saturday above the Sunday: equal halves with fixed day sizes, else each by its
        // lines.
        const int height = bottom - top;
        const int k = int(days.indexOf(index));
        int split = mulDiv(height, 1, 2);
        if (!(m_options & moFixedDaySize)) {
            const int saturday = cellHeaderHeight() + dayNeed(row, days.first()) * lineHeight();
            const int sunday = cellHeaderHeight() + dayNeed(row, days.last()) * lineHeight();
            split = mulDiv(height, saturday, saturday + sunday);
        }
        if (k == 0)
            bottom = top + split;
        else
            top += split;
    }
    return QRect(left, top, right - left, bottom - top);
}

QRect MonthLayout::cellHeaderRect(int row, int index) const
{
    const QRect cell = cellRect(row, index);
    return QRect(cell.left(), cell.top(), cell.width(), cellHeaderHeight());
}

int MonthLayout::fittingLines(int row, int index) const
{
    const QRect cell = cellRect(row, index);
    if (cell.isNull() || lineHeight() < 1)
        return 0;
    return std::max(0, (cell.height() - cellHeaderHeight()) / lineHeight());
}

bool MonthLayout::hasMoreUp(int row, int index) const
{
    // The offset belongs to the whole row, so a day without sessions in a scrolled row has to be
    // left out here.
    return m_moreUp && rowOffset(row) > 0 && dayNeed(row, index) > 0;
}

bool MonthLayout::hasMoreDown(int row, int index) const
{
    // Lines scrolled off the top no longer need room: 6 lines at offset 1 leave 5, too many for a
    // cell that fits 4.
    return m_moreDown && dayNeed(row, index) - rowOffset(row) > fittingLines(row, index);
}

int MonthLayout::hiddenCount(int row, int index) const
{
    const QDate date = day(row, index);
    const int fitting = fittingLines(row, index);
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const SchedLaneEntry &entry) {
        // The line within the cell after scrolling: negative is above the visible lines, the
        // fitting count or more is below them.
        const int line = entry.level - rowOffset(row);
        return entry.covers(date) && (line < 0 || line >= fitting);
    }));
}

QRect MonthLayout::moreUpRect(int row, int index) const
{
    const QRect cell = cellRect(row, index);
    return QRect(QPoint(cell.right() - moreButton.width() - 1, cell.top() + cellHeaderHeight()),
                 moreButton);
}

QRect MonthLayout::moreDownRect(int row, int index) const
{
    const QRect cell = cellRect(row, index);
    // QRect's right and bottom are the last pixels inside, so two pixels stay free at both edges:
    // a cell ending at x 100 gets a button from 77 to 98.
    return QRect(
        QPoint(cell.right() - moreButton.width() - 1, cell.bottom() - moreButton.height() - 1),
        moreButton);
}

void MonthLayout::reload(const TSchedServer &server,
                         const std::function<bool(TSchedItem *)> &canShow, TSchedItem *newItem)
{
    m_entries.clear();
    const QDate end = m_first.addDays(7 * m_weeks);
    QList<TSchedItem *> items = server.GetRangeItems(m_first, end);
    if (newItem)
        items.append(newItem);
    for (TSchedItem *item : std::as_const(items)) {
        if (canShow && !canShow(item))
            continue;
        const QDate start = itemStart(*item).date();
        if (!isMultiDayItem(*item)) {
            // The added new item does not come from the range query, so its day may lie outside
            // the weeks shown.
            if (isShown(start))
                m_entries.append({item, start, start});
            continue;
        }
        // One bar per week row; with a shared weekend column, the Saturday, the Sunday and
        // the days around them are bars of their own, since the Sunday lies under the
        // Saturday.
        const QDate last = itemLastDay(*item);
        for (int row = 0; row < m_weeks; ++row) {
            QList<std::pair<int, int>> spans = {{0, 6}};
            if (compressed()) {
                const int saturday = 7 - schedWeekDay(m_first);
                // The first span includes the Saturday. In a week from Wednesday the spans are 0
                // to 3, 4 alone and 5 to 6, so a session from Thursday to Tuesday gets three bars.
                // In a week from Monday the last span would be 7 to 6 and is skipped.
                spans = {{0, saturday}, {saturday + 1, saturday + 1}, {saturday + 2, 6}};
            }
            for (const auto &[from, to] : spans) {
                if (from > to)
                    continue;
                // Clips the session to the span; when they do not meet, the first day falls after
                // the final one and no entry is made.
                const QDate first = std::max(start, day(row, from));
                const QDate final = std::min(last, day(row, to));
                if (first <= final)
                    m_entries.append({item, first, final});
            }
        }
    }
    // The order matters: levels are assigned on the sorted list, the row layout reads the levels,
    // and the offsets can be limited only once the row heights are known.
    sortLaneEntries(m_entries);
    assignLevels(m_entries);
    layoutRows();
    for (int row = 0; row < m_offsets.size(); ++row)
        scrollRow(row, 0);
}

void MonthLayout::clearItems()
{
    m_entries.clear();
    layoutRows();
}

int MonthLayout::entryOf(const TSchedItem *item) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).item == item)
            return i;
    return -1;
}

QRect MonthLayout::lineRect(int entry) const
{
    const SchedLaneEntry &e = m_entries.at(entry);
    // An entry stays within one week row, because reload cuts sessions at the week's ends, so the
    // row of its first day holds for the whole bar.
    const int row = rowOf(e.first);
    int firstIndex = int(day(row, 0).daysTo(e.first));
    int lastIndex = int(day(row, 0).daysTo(e.last));
    // Hidden days at the ends leave the bar to the visible ones.
    while (firstIndex <= lastIndex && columnOf(firstIndex) < 0)
        ++firstIndex;
    while (lastIndex >= firstIndex && columnOf(lastIndex) < 0)
        --lastIndex;
    if (firstIndex > lastIndex)
        return {};
    const int visible = e.level - rowOffset(row);
    // The first visible cell decides both whether the line is shown and how high it sits.
    if (visible < 0 || visible >= fittingLines(row, firstIndex))
        return {};
    const QRect first = cellRect(row, firstIndex);
    const QRect last = cellRect(row, lastIndex);
    return QRect(
        QPoint(first.left(), first.top() + cellHeaderHeight() + visible * lineHeight()),
        QPoint(last.right(), first.top() + cellHeaderHeight() + (visible + 1) * lineHeight() - 1));
}

QRect MonthLayout::editRect(int entry) const
{
    const QRect line = lineRect(entry);
    if (line.isEmpty())
        return {};
    const SchedLaneEntry &e = m_entries.at(entry);
    if (isMultiDayItem(*e.item))
        return line.adjusted(4, 3, -4, -3);
    // A single day's line begins with its start time, so the editable part starts after the width
    // of that text.
    const int text = m_metrics.textWidth(m_formats.Time(itemStart(*e.item).time()) + u' ');
    return line.adjusted(4 + 2 + text, 3, -4, -3);
}

bool MonthLayout::revealItem(const TSchedItem *item)
{
    const int found = entryOf(item);
    // Only the item's first entry is brought into view; the bars of later weeks are not
    // considered.
    if (found < 0 || m_offsets.isEmpty())
        return false;
    const SchedLaneEntry &entry = m_entries.at(found);
    const int row = rowOf(entry.first);
    const int index = int(day(row, 0).daysTo(entry.first));
    bool moved = false;
    while (entry.level < rowOffset(row) && scrollRow(row, -1))
        moved = true;
    // Scrolls line by line until the entry fits or the row is at its limit.
    while (entry.level - rowOffset(row) >= fittingLines(row, index) && scrollRow(row, 1))
        moved = true;
    return moved;
}

MonthHitRecord MonthLayout::hitTest(const QPoint &point) const
{
    MonthHitRecord hit;
    // Past this check the width is above 0 and there is a column to index, which the next lines
    // rely on.
    if (point.x() < 0 || point.x() >= m_size.width() || point.y() < 0 ||
        point.y() >= m_size.height() || columnCount() == 0)
        return hit;
    const int column = columnCount() * point.x() / m_size.width();
    const QList<int> &days = m_columns.at(column);
    if (point.y() < headerHeight()) {
        hit.part = mpHeaderCell;
        hit.day = days.first();
        hit.date = m_first.addDays(hit.day);
        hit.rect = headerCellRect(column);
        return hit;
    }
    int row = 0;
    while (row < m_weeks - 1 && point.y() >= rowBottom(row))
        ++row;
    int index = days.first();
    if (days.size() == 2 && !cellRect(row, index).contains(point))
        index = days.last();
    hit.row = row;
    hit.day = index;
    hit.date = day(row, index);
    const QRect cell = cellRect(row, index);
    // The buttons lie over the session lines and so are tested first; where the two overlap in a
    // low cell, the lower one wins.
    if (hasMoreDown(row, index) && moreDownRect(row, index).contains(point)) {
        hit.part = mpMoreDown;
        hit.rect = moreDownRect(row, index);
        return hit;
    }
    if (hasMoreUp(row, index) && moreUpRect(row, index).contains(point)) {
        hit.part = mpMoreUp;
        hit.rect = moreUpRect(row, index);
        return hit;
    }
    // The answer for the rest of the cell, its blank body included, unless a session line is found
    // below.
    hit.part = mpCellHeader;
    hit.rect = cellHeaderRect(row, index);
    if (point.y() < cell.top() + cellHeaderHeight())
        return hit;
    // The reverse of lineRect: 45 pixels below the header with lines of 20 and an offset of 1 is
    // level 3.
    const int level = (point.y() - cell.top() - cellHeaderHeight()) / lineHeight() + rowOffset(row);
    for (int i = 0; i < m_entries.size(); ++i) {
        const SchedLaneEntry &entry = m_entries.at(i);
        if (entry.level == level && entry.covers(hit.date)) {
            const QRect line = lineRect(i);
            // The strip under the last whole line can match the level of a hidden entry, whose
            // rectangle is empty.
            if (!line.contains(point))
                break;
            hit.part = mpItemLine;
            hit.item = entry.item;
            hit.entry = i;
            hit.rect = line;
            return hit;
        }
    }
    return hit;
}

TSchedDragMode MonthLayout::dragModeAt(const MonthHitRecord &hit, const QPoint &point) const
{
    if (hit.part != mpItemLine)
        return dmNone;
    // The hit carries an index into the entries, so it must be used before the next reload.
    const SchedLaneEntry &entry = m_entries.at(hit.entry);
    if (isMultiDayItem(*hit.item)) {
        // Only the bar that holds the session's real first or last day can resize it; ends cut off
        // at a week's edge just move it. On a very short bar the start wins.
        if (entry.first == itemStart(*hit.item).date() &&
            point.x() < hit.rect.left() + 2 * edgeZone)
            return dmResizeStartDays;
        if (entry.last == itemLastDay(*hit.item) && point.x() > hit.rect.right() - 2 * edgeZone)
            return dmResizeEndDays;
        return dmMove;
    }
    // A single day's line is dragged by its time text or its margins, while its editable text
    // starts no drag.
    return editRect(hit.entry).contains(point) ? dmNone : dmMove;
}

TSchedItem *MonthLayout::tabTarget(const TSchedItem *focused, bool forward) const
{
    const int count = int(m_entries.size());
    if (count == 0)
        return nullptr;
    const int step = forward ? 1 : -1;
    const int found = entryOf(focused);
    // With nothing focused the search starts just outside the list, so the first step reaches the
    // first or the last entry.
    const int from = found >= 0 ? found : (forward ? -1 : count);
    for (int n = 1; n <= count; ++n) {
        // The remainder of a negative number is negative in C++, so the count is added and the
        // remainder taken again: one step back from 0 among 5 entries gives 4.
        const int i = ((from + step * n) % count + count) % count;
        const SchedLaneEntry &entry = m_entries.at(i);
        if (entry.item == focused)
            continue;
        // A session cut into several bars is a target only at its first one. If it began before
        // the weeks shown, that bar starts on the first day shown.
        const bool firstSegment = entry.first == std::max(itemStart(*entry.item).date(), m_first);
        // An entry without a visible line qualifies only while the up button is on.
        if (firstSegment && (m_moreUp || !lineRect(i).isEmpty()))
            return entry.item;
    }
    return nullptr;
}

} // namespace tolvane::scheduler
