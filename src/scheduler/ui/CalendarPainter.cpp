#include "scheduler/ui/CalendarPainter.h"

#include "scheduler/core/SchedViewTexts.h"

#include <QPainterPath>

namespace tolvane::scheduler {

TSchedCalendarColors::TSchedCalendarColors(const QPalette &palette)
    : TextColor(palette.color(QPalette::WindowText)), BackColor(palette.color(QPalette::Base)),
      SelColor(palette.color(QPalette::HighlightedText)),
      SelBackColor(palette.color(QPalette::Highlight)),
      TitleColor(palette.color(QPalette::WindowText)),
      TitleBackColor(palette.color(QPalette::Button)),
      OtherMonthColor(palette.color(QPalette::Disabled, QPalette::Text)),
      TodayFrameColor(Qt::red)
{
}

namespace {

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
        p.setFont(state.font);
        title();
        if (!state.printing)
            arrows();
        for (int row = 0; row <= 6; ++row)
            for (int column = 0; column <= 7; ++column)
                cell(layout.cell(row, column, state.today));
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

private:
    void title()
    {
        const QRect rect = layout.titleRect();
        if (!state.printing) {
            p.fillRect(rect, state.colors.TitleBackColor);
            p.setPen(state.palette.color(QPalette::Dark));
            p.drawRect(rect.adjusted(0, 0, -1, -1));
            p.setPen(state.palette.color(QPalette::Light));
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
        p.setPen(state.printing ? QColor(Qt::black) : state.colors.TitleColor);
        p.drawText(rect, Qt::AlignCenter, monthYearText(layout.Year(), layout.Month()));
    }

    void arrows()
    {
        for (const bool next : {false, true}) {
            const QRectF rect = next ? layout.nextArrowRect() : layout.prevArrowRect();
            QPainterPath arrow;
            if (next) {
                arrow.moveTo(rect.topLeft());
                arrow.lineTo(rect.right(), rect.center().y());
                arrow.lineTo(rect.bottomLeft());
            } else {
                arrow.moveTo(rect.topRight());
                arrow.lineTo(rect.left(), rect.center().y());
                arrow.lineTo(rect.bottomRight());
            }
            arrow.closeSubpath();
            p.fillPath(arrow, state.palette.color(QPalette::WindowText));
        }
    }

    QColor ink(const QColor &colour) const
    {
        return state.printing ? QColor(Qt::black) : colour;
    }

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
        if (!state.printing)
            p.fillRect(rect, selected ? state.colors.SelBackColor : state.colors.BackColor);
        if (!painted)
            return;
        QColor text = params.monthRelation != 0 ? state.colors.OtherMonthColor
                                                : state.colors.TextColor;
        if (selected)
            text = state.colors.SelColor;
        if (params.today && !state.printing) {
            rect.adjust(0, 0, -1, -1);
            p.setPen(state.colors.TodayFrameColor);
            p.drawRect(rect);
        }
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
    painter.translate(target);
    CalendarPainterImpl(painter, layout, state).paint();
    painter.restore();
}

} // namespace tolvane::scheduler
