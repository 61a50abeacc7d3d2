/*
 * Paints a grid of weeks for the screen or for paper from a MonthLayout and a DaysPaintState.
 * paintDaysView() moves and clips the painter, then a MonthPainter draws weekday headers, more
 * buttons, item lines and, last, the day cells around them. Within a row, `index` is the day's
 * place in the week and `column` its place on the page; two days may share a column, and a
 * negative column means that the day is not shown. Printing leaves out fills, selection and more
 * buttons and draws lines and text in black.
 */
#include "scheduler/ui/MonthViewPainter.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/TSchedItem.h"
#include "scheduler/ui/SchedGlyphs.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

class MonthPainter
{
public:
    // The month is taken from the day in the middle of the grid, since the first row may still
    // belong to the month before. With 6 weeks that is 21 days after the first day shown, with 5
    // weeks 17.
    MonthPainter(QPainter &painter, const MonthLayout &layout, const DaysPaintState &state)
        : p(painter), layout(layout), state(state),
          month(layout.firstShown().addDays(layout.weeks() * 7 / 2).month()),
          parts(painter, QRect(QPoint(0, 0), layout.clientSize()), state.customDrawItem)
    {
    }

    void paint()
    {
        p.setFont(state.font);
        const QRect client(QPoint(0, 0), layout.clientSize());
        // Without columns there are no cells to ask the layout for, so the area is just cleared,
        // and on paper it is left alone.
        if (layout.columnCount() == 0) {
            if (!state.printing)
                p.fillRect(client, state.palette.window());
            return;
        }
        paintWithCustomDraw(p, client, state.customDraw, [this] { paintParts(); });
        for (int row = 0; row < layout.weeks(); ++row)
            for (int index = 0; index < 7; ++index)
                for (const TimeRange &landing : state.dragged)
                    if (layout.columnOf(index) >= 0 && landsOn(landing, layout.day(row, index))) {
                        // The landing frame lies below the cell's date header and inside its
                        // border lines, so both stay readable.
                        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
                        p.setBrush(Qt::NoBrush);
                        p.drawRect(layout.cellRect(row, index)
                                       .adjusted(2, layout.cellHeaderHeight() + 2, -3, -3));
                    }
    }

private:
    // Each part painted is taken out of the clip, so the cells, painted last, fill only what
    // the headers, buttons and lines left.
    void paintParts()
    {
        for (int column = 0; column < layout.columnCount(); ++column)
            weekdayHeader(column);
        // The buttons come before the item lines to keep their pixels where the two overlap. Paper
        // has no use for them; there the count in the cell's header tells what is missing.
        if (!state.printing) {
            moreButtons(false);
            moreButtons(true);
        }
        const QList<SchedLaneEntry> &entries = layout.entries();
        // An entry without a line on the page has an empty rectangle and is passed over.
        for (int i = 0; i < entries.size(); ++i)
            if (const QRect line = layout.lineRect(i); !line.isEmpty())
                itemLine(i, line);
        for (int row = 0; row < layout.weeks(); ++row)
            for (int index = 0; index < 7; ++index)
                if (layout.columnOf(index) >= 0)
                    parts.paint(DaysPart{mpDayCell, layout.day(row, index),
                                         layout.cellRect(row, index)},
                                [&] { dayCell(row, index); });
    }

    void moreButtons(bool up)
    {
        for (int row = 0; row < layout.weeks(); ++row)
            for (int index = 0; index < 7; ++index) {
                if (layout.columnOf(index) < 0 ||
                    !(up ? layout.hasMoreUp(row, index) : layout.hasMoreDown(row, index)))
                    continue;
                const QRect rect =
                    up ? layout.moreUpRect(row, index) : layout.moreDownRect(row, index);
                parts.paint(DaysPart{up ? mpMoreUp : mpMoreDown, layout.day(row, index), rect},
                            [&] {
                                drawMoreButton(p, rect, up, state.palette, state.images,
                                               up ? state.imageIndexes.MoreUpImage
                                                  : state.imageIndexes.MoreDownImage);
                            });
            }
    }

    // Neighbouring months differ in parity, so this alternates the colours. With July in the
    // middle, July days get WeekOrMonthColor and June and August the window colour; December and
    // January differ as well.
    QColor cellColor(const QDate &day) const
    {
        return day.month() % 2 == month % 2 ? state.colors.WeekOrMonthColor
                                            : state.palette.color(QPalette::Window);
    }

    QColor ink() const
    {
        return state.printing ? QColor(Qt::black) : state.palette.color(QPalette::WindowText);
    }

    QColor lineColor() const
    {
        return state.printing ? QColor(Qt::black) : state.palette.color(QPalette::Dark);
    }

    void weekdayHeader(int column)
    {
        const QRect rect = layout.headerCellRect(column);
        // A header cell stands for a whole column, so its part carries the date of the column's
        // first day in the top row.
        parts.paint(DaysPart{mpHeaderCell, layout.day(0, layout.columnDays(column).first()), rect},
                    [&] { weekdayHeaderDefault(column, rect); });
    }

    void weekdayHeaderDefault(int column, const QRect &rect)
    {
        // On paper the header gets a plain frame without a fill or a raised edge.
        if (!state.printing) {
            p.fillRect(rect, state.colors.HeaderColor);
            if (state.options & soFlatHeaders) {
                p.setPen(lineColor());
                p.drawRect(rect.adjusted(0, 0, -1, -1));
            } else {
                drawRaisedEdge(p, rect, state.palette);
            }
        } else {
            p.setPen(lineColor());
            p.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        p.setPen(ink());
        p.drawText(rect, Qt::AlignCenter, layout.headerText(column));
    }

    void dayCell(int row, int index)
    {
        const QRect cell = layout.cellRect(row, index);
        const QDate day = layout.day(row, index);
        if (!state.printing)
            p.fillRect(cell, cellColor(day));
        p.setPen(lineColor());
        const QList<int> &shared = layout.columnDays(layout.columnOf(index));
        // The top row needs no line above it, as the headers are there. The exception is the
        // second of two days sharing a column, which needs one against the day above it.
        if (row > 0 || (shared.size() == 2 && shared.last() == index))
            p.drawLine(cell.topLeft(), cell.topRight());
        if (layout.columnOf(index) > 0)
            p.drawLine(cell.topLeft(), cell.bottomLeft());
        const QRect header = layout.cellHeaderRect(row, index);
        QColor text = ink();
        const bool selected = !state.printing && state.selStart.isValid() &&
                              state.selStart <= day && day <= state.selFinish;
        // With the focus, both the background and the text of the date change; without it just the
        // background does, and only if the selection is not hidden. The fill starts one pixel in,
        // to spare the cell's border lines.
        if (selected && state.focused) {
            p.fillRect(header.adjusted(1, 1, 0, 0), state.colors.SelBackColor);
            text = state.colors.SelColor;
        } else if (selected && !state.hideSelection) {
            p.fillRect(header.adjusted(1, 1, 0, 0), state.colors.HideSelBackColor);
        }
        p.setPen(lineColor());
        p.drawLine(header.bottomLeft(), header.bottomRight());
        p.setPen(text);
        const QString date = layout.cellHeaderText(row, index);
        p.drawText(header.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, date);
        // Sessions the cell cannot show are counted, so that none is lost on paper either; the
        // count stands before the cell's own date, not after the date of the cell on its left.
        if (const int hidden = layout.hiddenCount(row, index); hidden > 0) {
            // The date is measured with two spaces added, which become the gap between the count
            // and the date.
            const int gap = p.fontMetrics().horizontalAdvance(date + QStringLiteral("  "));
            p.drawText(header.adjusted(3, 0, -2 - gap, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("+%1").arg(hidden));
        }
    }

    // Items show as selected only on screen and with the focus, so a printed page does not depend
    // on what was selected.
    bool selectedItem(const TSchedItem *item) const
    {
        return !state.printing && state.focused && state.selectedItems.contains(item);
    }

    void itemLine(int entry, const QRect &line)
    {
        const SchedLaneEntry &e = layout.entries().at(entry);
        const TSchedItem &item = *e.item;
        if (!isMultiDayItem(item)) {
            // The cell's left border is drawn after the lines, in what they leave free: a line
            // starts right of it, so that the border runs unbroken past the line.
            const QRect inside = line.adjusted(1, 0, 0, 0);
            parts.paint(DaysPart{mpItemLine, e.first, inside, e.item},
                        [&] { singleLine(item, e.first, inside); });
            return;
        }
        bar(entry, line);
    }

    // Where a line's text must end: short of a more button of its day beside it.
    int textRight(const QDate &day, const QRect &line) const
    {
        // Starts at the line's own end and moves left for each button of that day at the same
        // height. A button whose left is 90 makes the text end at 88; one wholly above or below
        // the line changes nothing.
        int right = line.right();
        if (state.printing)
            return right;
        const int row = layout.rowOf(day);
        // The layout's button queries take a place in the week, which is the distance in days from
        // the row's first day.
        const int index = int(layout.day(row, 0).daysTo(day));
        for (const bool up : {true, false}) {
            if (!(up ? layout.hasMoreUp(row, index) : layout.hasMoreDown(row, index)))
                continue;
            const QRect button =
                up ? layout.moreUpRect(row, index) : layout.moreDownRect(row, index);
            if (button.top() <= line.bottom() && line.top() <= button.bottom())
                right = std::min(right, button.left() - 2);
        }
        return right;
    }

    void singleLine(const TSchedItem &item, const QDate &day, const QRect &line)
    {
        // The line is cut out of the clip, so dayCell() will not colour it later. It has to fill
        // itself with the same cell colour.
        if (!state.printing)
            p.fillRect(line, cellColor(day));
        QRect rect = line.adjusted(3, 2, -4, -2);
        rect.setRight(std::min(rect.right(), textRight(day, line)));
        QColor text = ink();
        if (selectedItem(&item)) {
            p.fillRect(rect, state.colors.SelBackColor);
            text = state.colors.SelColor;
        }
        int left = 2;
        QString caption = item.Caption();
        // Clocks are drawn at once and push the caption right by the width they take. Otherwise
        // the start time becomes part of the text and is shortened together with it.
        if (state.options & soShowTimeAsClocks)
            left += drawTimeClocks(p, item, rect, state.options & soShowEndTime,
                                   state.palette.color(QPalette::Window));
        else
            caption = state.formats.Time(itemStart(item).time()) + u' ' + caption;
        p.setPen(text);
        // The width for shortening must lose the same `left` as the rectangle, or long captions
        // would run past its right edge.
        p.drawText(rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(caption, Qt::ElideRight, rect.width() - left));
    }

    void bar(int entry, const QRect &line)
    {
        const SchedLaneEntry &e = layout.entries().at(entry);
        const TSchedItem &item = *e.item;
        // An entry may cover just some of its item's days. For an item from the 3rd to the 10th,
        // an entry from the 3rd to the 5th starts it but does not end it, which decides how the
        // bar's ends are drawn.
        const bool starts = e.first == itemStart(item).date();
        const bool ends = e.last == itemLastDay(item);
        const int row = layout.rowOf(e.first);
        const bool rowStart = layout.columnOf(int(layout.day(row, 0).daysTo(e.first))) == 0;
        const bool rowEnd = e.last == layout.day(row, 6);
        const bool selected = selectedItem(&item);
        // A bar keeps 4 pixels clear at a real end and at the edge of a row. Where it merely
        // continues, it keeps 1 pixel at the left and none at the right. A selected bar is one
        // pixel higher at the top and at the bottom.
        const QRect rect = line.adjusted(starts || rowStart || layout.compressed() ? 4 : 1,
                                         selected ? 0 : 1, ends || rowEnd ? -4 : 0,
                                         selected ? 0 : -1);
        parts.paint(DaysPart{mpItemLine, e.first, rect, e.item},
                    [&] { barDefault(item, rect, starts, ends, selected); });
    }

    void barDefault(const TSchedItem &item, const QRect &rect, bool starts, bool ends,
                    bool selected)
    {
        if (!state.printing)
            p.fillRect(rect,
                       selected ? state.palette.color(QPalette::Window) : state.colors.ItemColor);
        // drawSessionBar() draws the bar and returns the room left for the caption.
        const QRect text = drawSessionBar(p, rect, item, starts, ends, selected,
                                          state.options & soShowLongAptTime, state.paper());
        // Less than 8 pixels cannot hold a readable caption, so none is drawn.
        if (text.width() < 8)
            return;
        p.setPen(ink());
        p.drawText(text, Qt::AlignCenter,
                   p.fontMetrics().elidedText(item.Caption(), Qt::ElideRight, text.width()));
    }

    QPainter &p;
    const MonthLayout &layout;
    const DaysPaintState &state;
    int month;
    // Tracks the area still free, so headers, buttons, lines and cells must all be painted through
    // this one object.
    ClippedParts<DaysPart> parts;
};

} // namespace

void paintDaysView(QPainter &painter, const QPoint &target, const MonthLayout &layout,
                   const DaysPaintState &state)
{
    painter.save();
    painter.translate(target);
    // Intersecting keeps a clip the caller has already set in force, for example when just a part
    // of the page is redrawn. The rectangle is in the moved coordinates, so translate() comes
    // first.
    painter.setClipRect(QRect(QPoint(0, 0), layout.clientSize()), Qt::IntersectClip);
    MonthPainter(painter, layout, state).paint();
    // Undoes the move, the clip, the font and the pens, so the caller can paint the next view with
    // the same painter.
    painter.restore();
}

} // namespace tolvane::scheduler
