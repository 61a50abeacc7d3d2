/*
 * Paints a day view front to back: whatever must stay on top is drawn first, and each later part
 * gets the pixels still free. A DayPainter lives for one call and takes its rectangles from the
 * DayLayout and its colours, fonts and flags from the DayPaintState. Its methods describe an area
 * with partOf() and pass that, with a lambda holding the default drawing, to the shared `parts`.
 * Headers, buttons and rulers come first, then strip items, strip areas, timed items and slots,
 * and last the background. The frames of dragged items are drawn after all this with clipping off.
 */
#include "scheduler/ui/DayViewPainter.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/TSchedItem.h"
#include "scheduler/ui/SchedGlyphs.h"

#include <QPixmap>

namespace tolvane::scheduler {

namespace {

// In pixels: the width of an item's left bar and of a slot's time bar, and the height of the edges
// above and below a selected item. timedItem(), slot() and draggedItems() must agree on it, or
// bodies, cells and frames would no longer start where the bars end.
constexpr int barWidth = 6;

// Describes a part for custom drawing. A part that belongs to no item, column or slot keeps the
// defaults, nullptr and -1, so 0 stays a real column or slot.
SchedHitRecord partOf(TDayPart kind, const QRect &rect, TSchedItem *item = nullptr, int column = -1,
                      int slot = -1)
{
    SchedHitRecord part;
    part.part = kind;
    part.rect = rect;
    part.item = item;
    part.column = column;
    part.slot = slot;
    return part;
}

// A brush that mixes two colours as a checkerboard of single pixels: `a` where x + y is odd, `b`
// where it is even, so (0, 0) gets `b` and (1, 0) gets `a`. The tile's side is even, so the
// pattern runs on unbroken from tile to tile.
QBrush pattern(const QColor &a, const QColor &b)
{
    QPixmap tile(8, 8);
    QPainter painter(&tile);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            painter.fillRect(x, y, 1, 1, (x + y) % 2 ? a : b);
    return QBrush(tile);
}

class DayPainter
{
public:
    // The painter, layout and state are kept by reference and must outlive this object. `palette`
    // refers into `state` and is declared before `resting`, whose initialiser reads it.
    DayPainter(QPainter &painter, const DayLayout &layout, const DayPaintState &state)
        : p(painter), layout(layout), state(state), palette(state.palette),
          parts(painter, QRect(QPoint(0, 0), layout.clientSize()), state.customDrawItem),
          working(pattern(state.colors.ItemAreaColor, state.colors.SelColor)),
          resting(pattern(state.colors.ItemAreaColor, palette.color(QPalette::Dark)))
    {
    }

    void paint()
    {
        paintWithCustomDraw(p, QRect(QPoint(0, 0), layout.clientSize()), state.customDraw,
                            [this] { paintParts(); });
        // The parts have been cut out of the clip by now. The dashed frames have to cross them, so
        // clipping is turned off first.
        p.setClipping(false);
        draggedItems();
    }

private:
    void paintParts()
    {
        // Set before any part is drawn, because the parts measure their texts with the painter's
        // current font.
        p.setFont(state.font);
        for (int column = 0; column < layout.columns().size(); ++column)
            columnHeader(column);
        // The up button sits in the ruler's header, above the first hour's label.
        if (state.moreButtons && layout.hasMoreUp())
            moreButton(layout.moreUpRect(), true);
        if (state.moreButtons && layout.hasMoreDown())
            moreButton(layout.moreDownRect(), false);
        // The ruler parts follow the more buttons: the header's rectangle contains the up button,
        // and drawn earlier it would take the button's pixels.
        rulerHeader();
        ruler();
        for (const bool selected : {false, true})
            for (const StripEntry &entry : layout.stripEntries())
                if (layout.selectedItems().contains(entry.item) == selected)
                    stripItem(entry, selected);
        // The strip areas come after the strip items and so colour just the gaps between them.
        for (int column = 0; column < layout.columns().size(); ++column)
            stripArea(column);
        // Selected items go first here, because their edges reach barWidth pixels above and below
        // their own rectangle. Drawn after their neighbours, the edges would be cut off where the
        // neighbours lie.
        for (const bool selected : {true, false})
            for (int column = 0; column < layout.columns().size(); ++column)
                for (const DayEntry &entry : layout.columnEntries(column))
                    if (layout.selectedItems().contains(entry.item) == selected)
                        timedItem(column, entry, selected);
        // Slots fill what the timed items left of each column, so an item needs no background of
        // its own behind it.
        for (int column = 0; column < layout.columns().size(); ++column)
            for (int row = 0; row < layout.visibleRows(); ++row)
                slot(column, layout.topSlot() + row);
        // What no part has claimed gets the window colour, such as space below the last row if the
        // rows end before the client area does.
        p.setClipRegion(parts.free());
        p.fillRect(QRect(QPoint(0, 0), layout.clientSize()), palette.window());
    }

    void columnHeader(int column)
    {
        const QRect rect(layout.columnLeft(column), 0,
                         layout.columnRight(column) - layout.columnLeft(column),
                         layout.headerHeight());
        parts.paint(partOf(dpColumnHeader, rect, nullptr, column), [&] {
            p.fillRect(rect, palette.button());
            if (state.flatHeaders) {
                p.setPen(palette.color(QPalette::Dark));
                // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width
                // and height. The -1 keeps the frame inside the part; the other frames here do the
                // same.
                p.drawRect(rect.adjusted(0, 0, -1, -1));
            } else {
                drawRaisedEdge(p, rect, palette);
            }
            const QStringList texts =
                state.formats.DayHeaderTexts(layout.columns().at(column).date);
            // The texts are tried in list order and the first that fits wins, with 4 pixels kept
            // free: in a column 100 wide it may take up to 96. If none fits, the last one is drawn
            // anyway, so the list must not be empty.
            QString shown = texts.last();
            for (const QString &text : texts)
                if (p.fontMetrics().horizontalAdvance(text) <= rect.width() - 4) {
                    shown = text;
                    break;
                }
            p.setPen(palette.color(QPalette::ButtonText));
            p.drawText(rect, Qt::AlignCenter, shown);
        });
    }

    void moreButton(const QRect &rect, bool up)
    {
        parts.paint(partOf(up ? dpMoreUp : dpMoreDown, rect), [&] {
            drawMoreButton(p, rect, up, palette, state.images,
                           up ? state.imageIndexes.MoreUpImage : state.imageIndexes.MoreDownImage);
        });
    }

    // The ruler's header: the second zone's caption over its half, RulerHeader over the main
    // ruler.
    void rulerHeader()
    {
        const QRect rect(0, 0, layout.rulerWidth(), layout.slotTop());
        parts.paint(partOf(dpRulerHeader, rect), [&] {
            p.fillRect(rect, palette.button());
            p.setPen(palette.color(QPalette::ButtonText));
            QRect main = rect.adjusted(2, 0, -2, -2);
            // This tests whether a shift is present, not its value, so a second zone with a shift
            // of 0 still gets its own half. With a ruler 100 wide, the caption has the 46 pixels
            // from x = 2 and the main header starts at x = 52.
            if (state.secondZoneShift) {
                const int half = rect.width() / 2;
                p.drawText(QRect(2, 0, half - 4, main.height()), Qt::AlignBottom | Qt::AlignLeft,
                           state.secondZoneCaption);
                main.setLeft(half + 2);
            }
            p.drawText(main, Qt::AlignBottom | Qt::AlignRight, state.rulerHeader);
        });
    }

    void ruler()
    {
        const int width = layout.rulerWidth();
        const int rows = layout.visibleRows();
        const QRect rect(0, layout.slotTop(), width, rows * layout.rowHeight());
        parts.paint(partOf(dpRuler, rect), [&] {
            p.fillRect(rect, palette.button());
            if (!state.secondZoneShift) {
                hours(0, width, 0);
                return;
            }
            // The second zone takes the left half and the main ruler the right. The right half is
            // the remainder, so an odd width loses no pixel: 101 splits into 50 and 51.
            hours(0, width / 2, *state.secondZoneShift);
            hours(width / 2, width - width / 2, 0);
        });
    }

    // One ruler's hours in the band from `left`, `width` wide, its times `shift` slots later
    // than the main ruler's.
    void hours(int left, int width, int shift)
    {
        const int rows = layout.visibleRows();
        // Slots in an hour: 2 for an interval of 30 minutes. An interval above 60 would divide to
        // 0, and the maximum keeps the modulo and division below valid.
        const int perHour = std::max(1, 60 / layout.timeInterval());
        // The font of the minutes, at 85 percent of the view's font. In pixels, 12 becomes 10, 9
        // becomes 8 because of the lower limit, and 7 stays 7, as the limit does not enlarge a
        // font that is already smaller.
        QFont small = state.font;
        // A font given in pixels (a day printed on paper) shrinks in pixels.
        if (state.font.pixelSize() > 0)
            // The minutes stay at six points (8 pixels) or more where the hours allow it: a
            // printed day shrinks its font down to six points.
            small.setPixelSize(std::max(std::min(8, state.font.pixelSize()),
                                        int(state.font.pixelSize() * 0.85)));
        else
            small.setPointSizeF(state.font.pointSizeF() * 0.85);
        for (int row = 0; row < rows; ++row) {
            // Adding a whole day before the modulo keeps the slot from going negative when the
            // shift is. With 48 slots, the top slot 0 and a shift of -2, row 0 gives slot 46,
            // which is 23 o'clock.
            const int slot =
                (layout.topSlot() + row + shift + layout.slotsPerDay()) % layout.slotsPerDay();
            const int y = layout.slotTop() + row * layout.rowHeight();
            const bool hourStart = slot % perHour == 0;
            p.setPen(palette.color(QPalette::Dark));
            // An hour gets a line across the band, the slots within it a 6-pixel tick at the
            // right. Row 0 has neither, since it lies at the ruler's top edge.
            if (hourStart && row > 0)
                p.drawLine(left + 4, y, left + width - 4, y);
            else if (row > 0)
                p.drawLine(left + width - 10, y, left + width - 4, y);
            // Labels hang on the hour's first slot. When scrolling has moved that slot above the
            // top row, the rest of the hour shows without a number.
            if (!hourStart)
                continue;
            const int hour = slot / perHour;
            // The label may use all rows of its hour, but no more than are still shown: with four
            // slots an hour and two rows left, the cell is two rows high.
            const QRect cell(left, y, width - 6,
                             layout.rowHeight() * std::min(perHour, rows - row));
            p.setPen(palette.color(QPalette::ButtonText));
            // With one row per hour the label is a single text in the view's font, in place of a
            // large number with small minutes.
            if (layout.timeInterval() == 60) {
                p.drawText(cell, Qt::AlignRight | Qt::AlignTop,
                           QString::number(hour) + QStringLiteral(":00"));
                continue;
            }
            p.setFont(small);
            // Measured while the small font is set, since the hour number has to end 2 pixels left
            // of the minutes.
            const int minutesWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("00"));
            p.drawText(cell, Qt::AlignRight | Qt::AlignTop, QStringLiteral("00"));
            p.setFont(state.hourFont);
            p.drawText(cell.adjusted(0, -2, -minutesWidth - 2, 0), Qt::AlignRight | Qt::AlignTop,
                       QString::number(hour));
            // The view's font goes back on the painter, because the parts drawn after the ruler
            // measure and draw with whatever font is set.
            p.setFont(state.font);
        }
    }

    void stripItem(const StripEntry &entry, bool selected)
    {
        const QRect rect = layout.stripItemRect(entry);
        parts.paint(partOf(dpStripItem, rect, entry.item), [&] {
            // A selected item stands out only while the view has the focus; otherwise it looks
            // like an unselected one.
            const bool active = selected && state.focused;
            p.fillRect(rect, active ? state.colors.TimeItemColor : state.colors.ItemColor);
            p.setPen(Qt::black);
            p.drawRect(rect.adjusted(0, 0, -1, -1));
            if (active)
                p.drawRect(rect.adjusted(1, 1, -2, -2));
            // Clock faces for a start and an end that fall on a shown day with a time of day.
            QRect inner = rect.adjusted(2, 2, -2, -2);
            // Clock faces are squares as high as the inner area. In an item 20 pixels high the
            // face is 16, and the text area moves in by 18 to leave a gap of 2.
            const int face = inner.height();
            const QColor paper = active ? state.colors.TimeItemColor : state.colors.ItemColor;
            // The first column is compared with the real start, because an item that began before
            // the days shown also has a first column. An item from Monday 14:00 in a view that
            // opens on Tuesday gets no start clock.
            if (state.longItemClocks &&
                layout.columns().at(entry.firstColumn).date == entry.times.start.date() &&
                !hasNoTimeOfDay(entry.times.start)) {
                drawClock(p, QRect(inner.topLeft(), QSize(face, face)), entry.times.start.time(),
                          Qt::black, paper);
                inner.setLeft(inner.left() + face + 2);
            }
            if (state.longItemClocks &&
                layout.columns().at(entry.lastColumn).date == entry.times.finish.date() &&
                !hasNoTimeOfDay(entry.times.finish)) {
                // QRect::right() is the last pixel inside the rectangle, hence the + 1 that makes
                // the face end exactly on it.
                drawClock(p,
                          QRect(QPoint(inner.right() - face + 1, inner.top()), QSize(face, face)),
                          entry.times.finish.time(), Qt::black, paper);
                inner.setRight(inner.right() - face - 2);
            }
            // The marks are placed from the area left by the clocks, widened by 2 at the left and
            // top to undo the inset. The result is the width they took, by which the caption's
            // area shrinks.
            const int marks = drawMarks(p, *entry.item, inner.adjusted(-2, -2, 0, 0), false, state.images,
                                          state.imageIndexes);
            p.setPen(Qt::black);
            p.drawText(inner.adjusted(marks, 0, 0, 0), Qt::AlignCenter, entry.item->Caption());
        });
    }

    void stripArea(int column)
    {
        const QRect rect(layout.columnLeft(column), layout.headerHeight(),
                         layout.columnRight(column) - layout.columnLeft(column),
                         layout.stripHeight());
        parts.paint(partOf(dpStripArea, rect, nullptr, column), [&] {
            QColor colour = state.colors.DayColor;
            // A selected column shows SelColor with the focus and HideSelColor without it. With
            // hideSelection set, an unfocused view falls back to the plain day colour.
            if (layout.columns().at(column).selected) {
                if (state.focused)
                    colour = state.colors.SelColor;
                else if (!state.hideSelection)
                    colour = state.colors.HideSelColor;
            }
            p.fillRect(rect, colour);
        });
    }

    void timedItem(int column, const DayEntry &entry, bool selected)
    {
        // An item that gets no visible rectangle in this column is skipped whole, its edges and
        // bars included.
        const QRect rect = layout.timedItemRect(column, entry);
        if (rect.isEmpty())
            return;
        const TSchedItem &item = *entry.item;
        if (selected) {
            // The edges lie outside the item: for one that covers rows of pixels 100 to 139, the
            // top edge covers 94 to 99 and the bottom edge 140 to 145.
            const QRect top(rect.left(), rect.top() - barWidth, rect.width(), barWidth);
            const QRect bottom(rect.left(), rect.bottom() + 1, rect.width(), barWidth);
            for (const auto &[kind, edge] :
                 {std::pair(dpItemTopEdge, top), std::pair(dpItemBottomEdge, bottom)})
                parts.paint(partOf(kind, edge, entry.item, column), [&] {
                    p.fillRect(edge, state.colors.SelBackColor);
                    p.setPen(Qt::black);
                    p.drawRect(edge.adjusted(0, 0, -1, -1));
                });
        }
        const QRect bar = layout.timeBarRect(column, entry);
        parts.paint(partOf(dpItemTimeBar, bar, entry.item, column),
                    [&] { p.fillRect(bar, state.colors.KindColor(item.Kind())); });
        const QRect leftBar(rect.left(), rect.top(), barWidth, rect.height());
        // The bar has no line on its right, because the body begins there and its frame supplies
        // one.
        parts.paint(partOf(dpItemLeftBar, leftBar, entry.item, column), [&] {
            p.fillRect(leftBar, state.colors.TimeColorFree);
            p.setPen(Qt::black);
            p.drawLine(leftBar.topLeft(), leftBar.bottomLeft());
            p.drawLine(leftBar.topLeft(), leftBar.topRight());
            p.drawLine(leftBar.bottomLeft(), leftBar.bottomRight());
        });
        const QRect body = rect.adjusted(barWidth, 0, 0, 0);
        parts.paint(partOf(dpTimedItem, body, entry.item, column), [&] {
            p.fillRect(body, state.colors.TimeItemColor);
            p.setPen(Qt::black);
            p.drawRect(body.adjusted(0, 0, -1, -1));
            if (selected && state.focused)
                p.drawRect(body.adjusted(1, 1, -2, -2));
            // More than one row high: the text may wrap and the marks get their tall arrangement.
            // Lower items keep everything on one line.
            const bool tall = body.height() > layout.rowHeight();
            const int marks = drawMarks(p, item, body, tall, state.images, state.imageIndexes);
            const QRect textRect = body.adjusted(marks + 3, 2, -3, -1);
            // Times are written out only if the grid does not already show them exactly. With
            // 30-minute slots, 9:00 to 10:30 shows the caption alone, while 9:10 to 10:00 puts the
            // range before it.
            const bool onSlots = onSlotBoundary(entry.times.start.time()) &&
                                 onSlotBoundary(entry.times.finish.time());
            const QString range = state.formats.TimeRange(entry.times.start, entry.times.finish);
            const QString text = onSlots ? item.Caption() : range + item.Caption();
            // In a tall item whose range and caption do not fit on one line, the range keeps the
            // first line and the caption wraps below it. In the other cases both are drawn as one
            // text.
            if (tall && p.fontMetrics().horizontalAdvance(text) > textRect.width() && !onSlots) {
                p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, range);
                p.drawText(textRect.adjusted(0, p.fontMetrics().height(), 0, 0),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.Caption());
            } else {
                p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | (tall ? Qt::TextWordWrap : 0),
                           text);
            }
        });
    }

    // Counts from midnight in milliseconds, so stray seconds also put a time off the grid. With
    // 30-minute slots, 9:30 is 34,200,000 ms, or 19 whole slots; 9:30:01 is not on a boundary.
    bool onSlotBoundary(const QTime &time) const
    {
        return time.msecsSinceStartOfDay() % (layout.timeInterval() * 60'000) == 0;
    }

    void slot(int column, int slot)
    {
        const QDate day = layout.columns().at(column).date;
        const QRect rect = layout.slotRect(column, slot);
        const QRect bar(rect.left(), rect.top(), barWidth, rect.height());
        const QDateTime start = layout.slotStart(day, slot);
        parts.paint(partOf(dpSlotTimeBar, bar, nullptr, column, slot), [&] {
            QColor colour = state.colors.TimeColorFree;
            // A strip item that covers the slot's start colours its bar, with the finish excluded.
            // Where several overlap, the last in the list decides, as the loop does not stop at
            // the first match.
            for (const StripEntry &entry : layout.stripEntries())
                if (entry.times.start <= start && start < entry.times.finish)
                    colour = state.colors.KindColor(entry.item->Kind());
            p.fillRect(bar, colour);
            p.setPen(palette.color(QPalette::Dark));
            p.drawLine(bar.topRight(), bar.bottomRight());
        });
        const QRect cell = rect.adjusted(barWidth, 0, 0, 0);
        parts.paint(partOf(dpSlotCell, cell, nullptr, column, slot), [&] {
            // Both ends are included, because selFinish is the start of the last selected slot and
            // not the end of the selection.
            const bool selected =
                state.selStart.isValid() && state.selStart <= start && start <= state.selFinish;
            // Working hours leave out their finish: with 8:00 to 17:00 and 30-minute slots, 16:30
            // is the last working slot. A selection that is hidden for lack of focus falls through
            // to this test and shows the normal pattern.
            const QTime time = start.time();
            if (selected && (state.focused || !state.hideSelection))
                p.fillRect(cell, state.colors.SelBackColor);
            else if (IsWeekDayIn(state.workDays, day) && state.workStart <= time &&
                     time < state.workFinish)
                p.fillRect(cell, working);
            else
                p.fillRect(cell, resting);
            const int perHour = std::max(1, 60 / layout.timeInterval());
            // The line under an hour's last slot is darker than the ones within the hour. With two
            // slots an hour, that is under slots 1, 3, 5 and so on.
            const bool hourEnds = (slot + 1) % perHour == 0;
            p.setPen(state.colors.ItemAreaColor.darker(hourEnds ? 170 : 125));
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
        });
    }

    // Dashed frames where the dragged items would land, drawn over everything.
    void draggedItems()
    {
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        for (const TimeRange &times : state.dragged) {
            for (int column = 0; column < layout.columns().size(); ++column) {
                const QDate day = layout.columns().at(column).date;
                // The overlap test leaves out both ends, so a range that finishes at midnight does
                // not touch the next day. It would also miss a zero-length range at midnight,
                // which the second condition catches.
                if (!(times.start < startOfDay(day.addDays(1)) && startOfDay(day) < times.finish) &&
                    !(times.start == times.finish && times.start.date() == day))
                    continue;
                // The frame is cut to the rows shown, with `end` one past the last slot: from top
                // slot 16 with 20 rows, slots 16 to 35 can be framed. A range wholly above or
                // below them leaves nothing to draw.
                const int first = std::max(layout.firstSlot(times, day), layout.topSlot());
                const int end =
                    std::min(layout.endSlot(times, day), layout.topSlot() + layout.visibleRows());
                if (end <= first)
                    continue;
                const QRect top = layout.slotRect(column, first);
                const QRect bottom = layout.slotRect(column, end - 1);
                // The frame starts right of the slots' time bar and stays inside the cells, which
                // leaves room for its two-pixel pen.
                p.drawRect(
                    QRect(top.topLeft(), bottom.bottomRight()).adjusted(barWidth + 1, 1, -2, -2));
            }
        }
    }

    QPainter &p;
    const DayLayout &layout;
    const DayPaintState &state;
    const QPalette &palette;
    // Shared by all parts, as it keeps track of the area still free. Something drawn past it would
    // not be taken out and could be covered by a later part.
    ClippedParts<SchedHitRecord> parts;
    // The patterns for slots inside and outside working hours, built once because every unselected
    // slot is filled with one of them.
    QBrush working;
    QBrush resting;
};

} // namespace

void paintDayView(QPainter &painter, const DayLayout &layout, const DayPaintState &state)
{
    DayPainter(painter, layout, state).paint();
}

} // namespace tolvane::scheduler
