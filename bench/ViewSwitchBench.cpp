/*
 * Times the calendar's switches from day to week and from week to month on one view filled with
 * the loaded sessions. Each round takes four single timings: the two switches, a repaint of the
 * week as its floor, and a bare painted grid as the month's floor. The timings collect in four
 * lists whose medians make up the two figures. The centre's database must be open beforehand,
 * since the sessions are loaded first.
 */
#include "ViewSwitchBench.h"

#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/SchedulerViews.h"
#include "scheduler/ui/TSchedMonthView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

// A December day of the centre's last year, when its week is full of classes.
const QDate ShownDay(2025, 12, 10);

// The mode change and the drawing are timed together: grab() renders the widget before it returns,
// so layout or painting that the change puts off still counts.
double switchTo(scheduler::TSchedAllView &view, scheduler::TSchedViewMode mode)
{
    return samples(1,
                   [&] {
                       view.SetViewMode(mode);
                       view.grab();
                   })
        .first();
}

double paintAgain(scheduler::TSchedAllView &view)
{
    return samples(1, [&] { view.grab(); }).first();
}

// The least a month view's paint must do: a bare grid of six weeks of the same size, each day
// framed and numbered, drawn with the same painter onto the same kind of pixmap as grab() uses.
double bareMonthGrid(const QWidget &month)
{
    return samples(1,
                   [&] {
                       QPixmap pixmap(month.size() * month.devicePixelRatio());
                       // With the ratio set, the painter works in the widget's logical coordinates
                       // while the pixmap keeps its full device pixels.
                       pixmap.setDevicePixelRatio(month.devicePixelRatio());
                       pixmap.fill(Qt::white);
                       QPainter painter(&pixmap);
                       painter.setFont(month.font());
                       const QRect area = month.rect();
                       const int cellWidth = area.width() / 7;
                       const int cellHeight = area.height() / 6;
                       // Steps back to the first of the month, then to that week's Monday: 10
                       // December 2025 gives 1 December, already a Monday, so the 42 cells run to
                       // 11 January.
                       QDate day = ShownDay.addDays(-ShownDay.day() + 1);
                       day = day.addDays(1 - day.dayOfWeek());
                       for (int row = 0; row < 6; ++row) {
                           for (int column = 0; column < 7; ++column) {
                               const QRect cell(column * cellWidth, row * cellHeight, cellWidth,
                                                cellHeight);
                               painter.drawRect(cell);
                               painter.drawText(cell.adjusted(2, 2, -2, -2),
                                                Qt::AlignRight | Qt::AlignTop,
                                                QString::number(day.day()));
                               day = day.addDays(1);
                           }
                       }
                   })
        .first();
}

} // namespace

QList<Figure> measureViewSwitch(const QString &label, int runs)
{
    // Declared before the view that refers to it, so it is destroyed after it.
    scheduler::TSchedServer server;
    if (const Result<int> loaded = scheduler::loadSessions(server); !loaded) {
        std::fprintf(stderr, "bench: the sessions did not load: %s\n",
                     qPrintable(loaded.failure().text()));
        std::exit(1);
    }
    // The view as the scheduler's page shows it.
    scheduler::SchedulerViews view(server);
    view.resize(1024, 700);
    view.SelDates().SelectRange(ShownDay, ShownDay);
    view.show();
    QCoreApplication::processEvents();
    QList<double> toWeek, weekFloor, toMonth, monthFloor;
    for (int i = 0; i < runs; ++i) {
        // The order matters: each floor is taken while the view it belongs to is showing, and the
        // month's grid takes its size from the month view just drawn.
        toWeek << switchTo(view, scheduler::vmWeek);
        weekFloor << paintAgain(view);
        toMonth << switchTo(view, scheduler::vmMonth);
        monthFloor << bareMonthGrid(*view.MonthView());
        // Not timed: it puts the day view back so that the next round's week switch starts from
        // there.
        switchTo(view, scheduler::vmDay);
        QCoreApplication::processEvents();
    }
    return {{label + QStringLiteral(": day view to week view"), median(toWeek), median(weekFloor),
             QStringLiteral("<= 16 ms")},
            {label + QStringLiteral(": week view to month view"), median(toMonth),
             median(monthFloor), QStringLiteral("<= 16 ms")}};
}

} // namespace tolvane::bench
