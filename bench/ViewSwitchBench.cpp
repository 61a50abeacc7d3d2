#include "ViewSwitchBench.h"

#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/TSchedAllView.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

// A December day of the centre's last year, when its week is full of classes.
const QDate ShownDay(2025, 12, 10);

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

} // namespace

QList<Figure> measureViewSwitch(const QString &label, int runs)
{
    scheduler::TSchedServer server;
    if (const Result<> loaded = scheduler::loadSessions(server); !loaded) {
        std::fprintf(stderr, "bench: the sessions did not load: %s\n",
                     qPrintable(loaded.failure().text()));
        std::exit(1);
    }
    scheduler::TSchedAllView view;
    view.SetServer(&server);
    view.resize(1024, 700);
    view.SelDates().SelectRange(ShownDay, ShownDay);
    view.show();
    QCoreApplication::processEvents();
    QList<double> toWeek, weekFloor, toMonth, monthFloor;
    for (int i = 0; i < runs; ++i) {
        toWeek << switchTo(view, scheduler::vmWeek);
        weekFloor << paintAgain(view);
        toMonth << switchTo(view, scheduler::vmMonth);
        monthFloor << paintAgain(view);
        switchTo(view, scheduler::vmDay);
        QCoreApplication::processEvents();
    }
    return {{label + QStringLiteral(": day view to week view"), median(toWeek), median(weekFloor),
             QStringLiteral("<= 16 ms")},
            {label + QStringLiteral(": week view to month view"), median(toMonth),
             median(monthFloor), QStringLiteral("<= 16 ms")}};
}

} // namespace tolvane::bench
