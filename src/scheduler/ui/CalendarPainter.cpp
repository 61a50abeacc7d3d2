/*
 * Draws a month calendar on screen or on paper from a CalendarLayout, which supplies the
 * rectangles and dates, and a CalendarPaintState, which supplies colours, font and the owner's
 * handlers. paintCalendar() moves the origin to the target and runs a painter object that lives
 * for that one call. The painting goes from the title to the arrows and then cell by cell, each
 * passing through region(), where the owner can draw before, instead of or after the default.
 * Printing leaves out backgrounds, arrows, the selection and the today frame.
 */
#include "scheduler/ui/CalendarPainter.h"

#include "scheduler/core/SchedViewTexts.h"

#include <QPainterPath>

namespace tolvane::scheduler {

// Takes the colours from the palette, so the calendar follows the desktop's scheme, except for the
// today frame, which is red in any scheme.
TSchedCalendarColors::TSchedCalendarColors(const QPalette &palette)
    : TextColor(palette.color(QPalette::WindowText)), BackColor(palette.color(QPalette::Base)),
      SelColor(palette.color(QPalette::HighlightedText)),
      SelBackColor(palette.color(QPalette::Highlight)),
      TitleColor(palette.color(QPalette::WindowText)),
      TitleBackColor(palette.color(QPalette::Button)),
      OtherMonthColor(palette.color(QPalette::Disabled, QPalette::Text)), TodayFrameColor(Qt::red)
{
}

namespace {

// Holds references only, so the painter, layout and state must outlive it.
class CalendarPainterImpl
{
public:
    CalendarPainterImpl(QPainter &painter, const CalendarLayout &layout,
                        const CalendarPaintState &state)
        : p(painter), layout(layout), state(state)
    {
    }

    void paint()
    {
        const QRect client(QPoint(0, 0), layout.clientSize());
        bool drawDefault = true;
        if (state.customDraw)
            state.customDraw(p, client, DrawStage::Before, drawDefault);
        if (drawDefault)
            paintParts();
        // The After call comes even when the handler has switched the default drawing off, and is
        // given the same flag.
        if (state.customDraw)
            state.customDraw(p, client, DrawStage::After, drawDefault);
    }

private:
    // The owner's handler before and after the region's default drawing.
    template <typename Draw> void region(const TSchedCalendarHitParams &params, Draw draw)
    {
        // Saving around each region keeps a pen, font or clip set by the owner's handler from
        // reaching the next region. The flag also starts as true again for each one, so switching
        // off one cell does not affect the others.
        p.save();
        p.setFont(state.font);
        bool drawDefault = true;
        if (state.customDrawItem)
            state.customDrawItem(p, params, DrawStage::Before, drawDefault);
        if (drawDefault)
            draw();
        if (state.customDrawItem)
            state.customDrawItem(p, params, DrawStage::After, drawDefault);
        p.restore();
    }

    void paintParts()
    {
        p.setFont(state.font);
        TSchedCalendarHitParams titleParams;
        titleParams.kind = cpTitle;
        titleParams.rect = layout.titleRect();
        region(titleParams, [this] { title(); });
        if (!state.printing)
            for (const TCalendarPart kind : {cpPrevArrow, cpNextArrow}) {
                TSchedCalendarHitParams arrow;
                arrow.kind = kind;
                arrow.rect = kind == cpPrevArrow ? layout.prevArrowRect() : layout.nextArrowRect();
                // The local variable arrow hides the method of that name, hence this->.
                region(arrow, [this, kind] { this->arrow(kind == cpNextArrow); });
            }
        // The grid has 7 rows and 8 columns, headings included; positions where the layout has no
        // part come back as cpNone and are passed over, without calling the owner.
        for (int row = 0; row <= 6; ++row)
            for (int column = 0; column <= 7; ++column)
                if (const TSchedCalendarHitParams params = layout.cell(row, column, state.today);
                    params.kind != cpNone)
                    region(params, [this, &params] { cell(params); });
        if (state.printing)
            return;
        // Right of and below the grid.
        const QSize grid = layout.size();
        const QSize client = layout.clientSize();
        p.fillRect(QRect(grid.width(), layout.titleHeight(), client.width() - grid.width(),
                         client.height()),
                   state.palette.window());
        p.fillRect(QRect(0, grid.height(), client.width(), client.height() - grid.height()),
                   state.palette.window());
    }

    void title()
    {
        const QRect rect = layout.titleRect();
        if (!state.printing) {
            p.fillRect(rect, state.colors.TitleBackColor);
            p.setPen(state.palette.color(QPalette::Dark));
            // An outline drawn with a one-pixel pen is a pixel wider and higher than its
            // rectangle, so a title of 100 by 20 is framed as 99 by 19 to stay inside. The light
            // frame lies one pixel further in.
            p.drawRect(rect.adjusted(0, 0, -1, -1));
            p.setPen(state.palette.color(QPalette::Light));
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
        p.setPen(state.printing ? QColor(Qt::black) : state.colors.TitleColor);
        p.drawText(rect, Qt::AlignCenter, monthYearText(layout.Year(), layout.Month()));
    }

    void arrow(bool next)
    {
        // A QRectF keeps the fractions: an arrow 7 high has its tip at 3.5, so both slanted sides
        // are equally long.
        const QRectF rect = next ? layout.nextArrowRect() : layout.prevArrowRect();
        QPainterPath path;
        if (next) {
            path.moveTo(rect.topLeft());
            path.lineTo(rect.right(), rect.center().y());
            path.lineTo(rect.bottomLeft());
        } else {
            path.moveTo(rect.topRight());
            path.lineTo(rect.left(), rect.center().y());
            path.lineTo(rect.bottomRight());
        }
        path.closeSubpath();
        p.fillPath(path, state.palette.color(QPalette::WindowText));
    }

    // Coloured text prints black, whatever the palette of the screen.
    QColor ink(const QColor &colour) const { return state.printing ? QColor(Qt::black) : colour; }

    void cell(const TSchedCalendarHitParams &params)
    {
        const QRect rect = params.rect;
        switch (params.kind) {
        case cpCorner:
            if (!state.printing)
                p.fillRect(rect, state.colors.BackColor);
            return;
        case cpWeekNumber:
            if (!state.printing)
                p.fillRect(rect, state.colors.BackColor);
            p.setPen(ink(state.colors.TextColor));
            p.drawText(rect, Qt::AlignCenter, QString::number(layout.weekNumber(params.row)));
            p.drawLine(rect.topRight(), rect.bottomRight());
            return;
        case cpWeekday: {
            if (!state.printing)
                p.fillRect(rect, state.colors.BackColor);
            // Column 0 is not a day, so column 1 stands for the first date of the grid; the
            // heading is the first letter of that date's weekday name.
            const QDate day = layout.firstGridDate().addDays(params.column - 1);
            p.setPen(ink(state.colors.TextColor));
            p.drawText(rect, Qt::AlignCenter, weekdayName(schedWeekDay(day), false).left(1));
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            return;
        }
        case cpDayCell:
            dayCell(params);
            return;
        default:
            return;
        }
    }

    void dayCell(const TSchedCalendarHitParams &params)
    {
        const bool painted = layout.isPainted(params.date);
        const bool selected = painted && params.selected && !state.printing;
        QRect rect = params.rect;
        // The background is filled before the test for a painted date, so that a cell left blank
        // is still cleared on screen.
        if (!state.printing)
            p.fillRect(rect, selected ? state.colors.SelBackColor : state.colors.BackColor);
        if (!painted)
            return;
        QColor text =
            params.monthRelation != 0 ? state.colors.OtherMonthColor : state.colors.TextColor;
        if (selected)
            text = state.colors.SelColor;
        if (params.today && !state.printing) {
            // Shrunk so that the frame stays inside the cell; the date is then centred in this
            // slightly smaller rectangle.
            rect.adjust(0, 0, -1, -1);
            p.setPen(state.colors.TodayFrameColor);
            p.drawRect(rect);
        }
        // Dates of the neighbouring months keep their own colour on paper too, as that alone sets
        // them apart from the month's black ones.
        if (state.printing)
            text = params.monthRelation != 0 ? state.colors.OtherMonthColor : QColor(Qt::black);
        p.setPen(text);
        p.drawText(rect, Qt::AlignCenter, QString::number(params.date.day()));
    }

    QPainter &p;
    const CalendarLayout &layout;
    const CalendarPaintState &state;
};

} // namespace

void paintCalendar(QPainter &painter, const QPoint &target, const CalendarLayout &layout,
                   const CalendarPaintState &state)
{
    painter.save();
    // The layout counts from 0, 0, so moving the origin lets the same layout be drawn anywhere on
    // a page. The owner's handlers draw in these moved coordinates too.
    painter.translate(target);
    CalendarPainterImpl(painter, layout, state).paint();
    painter.restore();
}

} // namespace tolvane::scheduler
