/*
 * Paints the seven day boxes of a week from a WeekLayout, which supplies the rectangles, and a
 * DaysPaintState, which supplies colours, selection and options. paintDaysView sets origin and
 * clip, then runs a WeekPainter that lives for that one call. Each box is drawn as body, header
 * and items, with the owner's custom drawing able to step in, and the outlines of dragged sessions
 * come last. The printing flag turns off background fills, selection and the more buttons.
 */
#include "scheduler/ui/WeekViewPainter.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/core/TSchedItem.h"
#include "scheduler/ui/SchedGlyphs.h"

namespace tolvane::scheduler {

namespace {

// Holds references to the painter, the layout and the state, so it must not outlive them; it is
// meant to be used as a temporary.
class WeekPainter
{
public:
    WeekPainter(QPainter &painter, const WeekLayout &layout, const DaysPaintState &state)
        : p(painter), layout(layout), state(state), headerFormat(layout.headerFormat()),
          parts(painter, QRect(QPoint(0, 0), layout.clientSize()), state.customDrawItem)
    {
    }

    void paint()
    {
        p.setFont(state.font);
        paintWithCustomDraw(p, QRect(QPoint(0, 0), layout.clientSize()), state.customDraw,
                            [this] {
                                for (int index = 0; index < 7; ++index)
                                    parts.paint(DaysPart{wpDayBox, layout.day(index),
                                                         layout.boxRect(index)},
                                                [&] {
                                                    // The body fills the whole box, so the header and
                                                    // the items have to be drawn after it or they would
                                                    // be covered.
                                                    body(index);
                                                    header(index);
                                                    items(index);
                                                });
                            });
        // The outlines are drawn outside the custom drawing, so they lie on top of the boxes even
        // where the owner draws those. A landing that spans three days of the week outlines three
        // boxes.
        for (int index = 0; index < 7; ++index)
            for (const TimeRange &landing : state.dragged)
                if (landsOn(landing, layout.day(index)))
                    drawLanding(
                        layout.boxRect(index).adjusted(2, layout.headerHeight() + 2, -3, -3));
    }

private:
    // The caller's uneven margins even out on screen, because a one-pixel pen draws a rectangle
    // one pixel wider than its width. A box covering x = 0 to 199 gives a width of 195 starting at
    // 2, drawn from 2 to 197, which leaves two pixels free on either side.
    void drawLanding(const QRect &rect)
    {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
    }

    // Both ends of the range count as selected, and an invalid selStart means that no day is.
    bool selectedDay(const QDate &day) const
    {
        return !state.printing && state.selStart.isValid() && state.selStart <= day &&
               day <= state.selFinish;
    }

    // Unlike a selected day, a selected item is not highlighted at all while the view lacks the
    // focus.
    bool selectedItem(const TSchedItem *item) const
    {
        return !state.printing && state.focused && state.selectedItems.contains(item);
    }

    void body(int index)
    {
        const QRect rect = layout.boxRect(index);
        const WeekBox box = layout.box(index);
        if (!state.printing)
            p.fillRect(rect, state.colors.WeekOrMonthColor);
        p.setPen(state.printing ? QColor(Qt::black) : state.palette.color(QPalette::Dark));
        // Boxes draw just their left and top lines, and only where a neighbour lies on that side,
        // so adjoining boxes share one line and the outer edge gets none.
        if (box.column > 0)
            p.drawLine(rect.topLeft(), rect.bottomLeft());
        // The Sunday test adds the line that divides the weekend's shared box, whatever row number
        // the layout gives it.
        if (box.row > 0 || schedWeekDay(layout.day(index)) == dwSunday)
            p.drawLine(rect.topLeft(), rect.topRight());
    }

    void header(int index)
    {
        const QRect rect = layout.headerRect(index);
        const QDate day = layout.day(index);
        QColor ink = state.palette.color(QPalette::WindowText);
        if (!state.printing) {
            QColor fill = state.palette.color(QPalette::Window);
            // With the focus a selected day gets the selection's fill and ink. Without it, only
            // the fill changes, and only if hideSelection is off; otherwise the header looks like
            // that of any other day.
            if (selectedDay(day) && state.focused) {
                fill = state.colors.SelBackColor;
                ink = state.colors.SelColor;
            } else if (selectedDay(day) && !state.hideSelection) {
                fill = state.colors.HideSelBackColor;
            }
            p.fillRect(rect, fill);
        }
        p.setPen(ink);
        p.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                   schedDateText(day, headerFormat));
        p.setPen(state.printing ? QColor(Qt::black) : state.palette.color(QPalette::Dark));
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    void items(int index)
    {
        const QList<SchedLaneEntry> &entries = layout.entries();
        for (int i = 0; i < entries.size(); ++i) {
            // An empty rectangle means that this entry has nothing to draw in this box. The whole
            // entry list is gone through for each day, so a session of several days is drawn piece
            // by piece, one bar per box.
            const QRect line = layout.lineRect(i, index);
            if (line.isEmpty())
                continue;
            if (isMultiDayItem(*entries.at(i).item))
                bar(i, index);
            else
                singleLine(*entries.at(i).item, line);
        }
        if (state.printing)
            return;
        if (layout.hasMoreUp(index))
            drawMoreButton(p, layout.moreUpRect(index), true, state.palette, state.images,
                           state.imageIndexes.MoreUpImage);
        if (layout.hasMoreDown(index))
            drawMoreButton(p, layout.moreDownRect(index), false, state.palette, state.images,
                           state.imageIndexes.MoreDownImage);
    }

    void singleLine(const TSchedItem &item, const QRect &line)
    {
        const QRect rect = line.adjusted(4, 1, -4, -1);
        QColor ink = state.palette.color(QPalette::WindowText);
        if (selectedItem(&item)) {
            p.fillRect(rect, state.colors.SelBackColor);
            ink = state.colors.SelColor;
        }
        // `left` is a running offset from the rectangle's left edge: what the marks and then the
        // clocks take up is added, and the caption gets the rest. In a rectangle 180 wide with
        // marks taking 16, the text starts at 18 and is shortened to 162.
        int left = 2 + drawMarks(p, item, rect.adjusted(0, -1, 0, 0), false, state.images,
                                        state.imageIndexes);
        QString text = item.Caption();
        // The time is shown either as clocks or as text before the caption, where "9:00 AM"
        // becomes "9:00 am".
        if (state.options & soShowTimeAsClocks)
            left +=
                drawTimeClocks(p, item, rect.adjusted(left, 0, 0, 0), state.options & soShowEndTime,
                               state.palette.color(QPalette::Window));
        else
            text = state.formats.Time(itemStart(item).time()).toLower() + u' ' + text;
        p.setPen(ink);
        p.drawText(rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - left));
    }

    void bar(int entry, int index)
    {
        const TSchedItem &item = *layout.entries().at(entry).item;
        const QDate day = layout.day(index);
        const bool selected = selectedItem(&item);
        // A bar that is not selected loses one pixel at the top and bottom, so selecting it makes
        // it stand out: a bar rectangle 18 high is drawn 16 high normally and 18 when selected.
        const QRect rect =
            layout.barRect(entry, index).adjusted(0, selected ? 0 : 1, 0, selected ? 0 : -1);
        if (!state.printing)
            p.fillRect(rect, state.colors.ItemColor);
        const bool firstDay = day == itemStart(item).date();
        QRect text = drawSessionBar(p, rect, item, firstDay, day == itemLastDay(item), selected,
                                    state.options & soShowLongAptTime, state.paper());
        // The marks appear only in the first day's piece, so they are not repeated in each box,
        // and the text area shrinks by their width.
        if (firstDay)
            text.setLeft(text.left() + drawMarks(p, item, text.adjusted(-2, -2, 0, 0), false,
                                                 state.images, state.imageIndexes));
        // The caption sits in the middle of the box, never left of the bar's text start.
        const QRect box = layout.boxRect(index);
        // With the box's centre at x = 99, a caption 60 wide starts at 69; if the text area begins
        // at 80, it starts there instead. The + 1 below is needed because QRect::right() is the
        // last column inside the rectangle.
        const int width = std::min(p.fontMetrics().horizontalAdvance(item.Caption()), text.width());
        const int left = std::max(text.left(), box.center().x() - width / 2);
        p.setPen(state.palette.color(QPalette::ButtonText));
        if (state.printing)
            p.setPen(Qt::black);
        p.drawText(
            QRect(left, text.top(), text.right() - left + 1, text.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            p.fontMetrics().elidedText(item.Caption(), Qt::ElideRight, text.right() - left + 1));
    }

    QPainter &p;
    const WeekLayout &layout;
    const DaysPaintState &state;
    QString headerFormat;
    ClippedParts<DaysPart> parts;
};

} // namespace

// The ends are sorted first, so a range dragged backwards works too. A finish without a time of
// day does not count its own date: 10 May 22:00 to 11 May 0:00 lands on 10 May only. The date
// comparison keeps a range that starts and ends at the same midnight on its day.
bool landsOn(const TimeRange &landing, const QDate &day)
{
    const QDateTime start = std::min(landing.start, landing.finish);
    const QDateTime finish = std::max(landing.start, landing.finish);
    const QDate last = hasNoTimeOfDay(finish) && finish.date() > start.date()
                           ? finish.date().addDays(-1)
                           : finish.date();
    return start.date() <= day && day <= last;
}

void paintDaysView(QPainter &painter, const QPoint &target, const WeekLayout &layout,
                   const DaysPaintState &state)
{
    painter.save();
    painter.translate(target);
    // The clip is set after the translation, so it is in the layout's coordinates, and
    // intersecting keeps any clip the caller already had. restore() then undoes both.
    painter.setClipRect(QRect(QPoint(0, 0), layout.clientSize()), Qt::IntersectClip);
    WeekPainter(painter, layout, state).paint();
    painter.restore();
}

} // namespace tolvane::scheduler
