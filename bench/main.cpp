// tolvanebench: the figures of `make bench` on generated centres.
//
//   tolvanebench BIN-FOLDER CENTRE CENTRE-TWICE WORK-FOLDER [desk|list|accounts|start|report|suite]
//
// CENTRE is a ten-year centre made by largecentre, CENTRE-TWICE one of twice the size (to see
// whether the desk stays flat as the tables grow). Each figure is a median of several runs
// beside its floor, the same work done in raw SQL on the same file in the same run. Every
// group of figures works on a fresh copy of its centre in WORK-FOLDER. A last word runs one
// group only.

#include "AccountsBench.h"
#include "BackupBench.h"
#include "CloseBench.h"
#include "DeskBench.h"
#include "GridBench.h"
#include "MemberListBench.h"
#include "MonthSheetBench.h"
#include "PromotionBench.h"
#include "ReportBench.h"
#include "StartBench.h"
#include "ViewSwitchBench.h"
#include "WorkCopy.h"
#include "storage/core/Database.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace tolvane;
using namespace tolvane::bench;

namespace {

// The connection as the programs open it, then with every commit made durable.
void measureDesk(const QString &centre, const QString &work, const QString &label)
{
    for (const char *synchronous : {"NORMAL", "FULL"}) {
        openCentre(copyCentre(centre, work));
        execute(QStringLiteral("PRAGMA synchronous=%1").arg(QLatin1StringView(synchronous)));
        const QString suffix =
            QStringLiteral(" (synchronous=%1)").arg(QLatin1StringView(synchronous));
        print(measureBookIn(label + QStringLiteral(": desk book-in") + suffix, 100));
        print(measureClose(label + QStringLiteral(": close of 100 bookings") + suffix, 5));
        print(measureClose(label + QStringLiteral(": close of 100 bookings, 85 prepaid") + suffix,
                           5, ClosedMix::MostlyPrepaid));
        closeDatabase();
    }
}

// One year's accounts report, and the accounts of every month the centre holds.
void measureReports(const QString &centre, const QString &work, const QString &label)
{
    const QString installation = copyCentre(centre, work);
    openCentre(installation);
    for (const Figure &figure : measureAccountsReport(label, installation, 3))
        print(figure);
    closeDatabase();
}

// The other programs' work on the ten-year centre: the promotion simulation, a report, the
// table desktop's largest grid, the scheduler's view switch, a promotion, and last the backup
// and restore, which replace the copy's data folder.
void measureSuite(const QString &centre, const QString &work, const QString &label)
{
    const QString installation = copyCentre(centre, work);
    openCentre(installation);
    // First: its first run is the first write to the fresh copy.
    for (const Figure &figure : measureSimulation(label, 5))
        print(figure);
    print(measureMemberListing(label + QStringLiteral(": member listing to PDF"), installation, 3));
    for (const Figure &figure :
         measureAccountsGrid(label + QStringLiteral(": table desktop, accounts grid"), 5))
        print(figure);
    for (const Figure &figure :
         measureViewSwitch(label + QStringLiteral(": scheduler, 20,000 sessions"), 9))
        print(figure);
    print(measurePromotion(label + QStringLiteral(": promotion of 500 members"), 3));
    for (const Figure &figure :
         measureBackup(label + QStringLiteral(": data folder"), installation, 3))
        print(figure);
}

} // namespace

int main(int argc, char **argv)
{
    // The report is drawn into a PDF and the scheduler's views into windows: the fonts and
    // widgets of a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const QString only = arguments.size() == 5 ? arguments.takeLast() : QString();
    if (arguments.size() != 4 ||
        !QStringList{QString(), QStringLiteral("desk"), QStringLiteral("list"),
                     QStringLiteral("accounts"), QStringLiteral("start"), QStringLiteral("report"),
                     QStringLiteral("suite")}
             .contains(only)) {
        std::fputs("usage: tolvanebench BIN-FOLDER CENTRE CENTRE-TWICE WORK-FOLDER "
                   "[desk|list|accounts|start|report|suite]\n",
                   stderr);
        return 2;
    }
    for (QString &argument : arguments)
        argument = QDir::current().absoluteFilePath(argument);
    const auto runs = [&only](const char *group) {
        return only.isEmpty() || only == QLatin1StringView(group);
    };
    const QString bin = arguments[0];
    const QString work = QDir(arguments[3]).filePath(QStringLiteral("run"));
    const QList<std::pair<QString, QString>> centres = {{QStringLiteral("10 years"), arguments[1]},
                                                        {QStringLiteral("20 years"), arguments[2]}};
    printHeading();
    for (const auto &[label, centre] : centres) {
        if (runs("desk"))
            measureDesk(centre, work, label);
    }
    for (const auto &[label, centre] : centres) {
        if (!runs("list"))
            continue;
        openCentre(copyCentre(centre, work));
        for (const Figure &figure : measureMemberList(label + QStringLiteral(": member list"), 9))
            print(figure);
        closeDatabase();
    }
    for (const auto &[label, centre] : centres) {
        if (!runs("accounts"))
            continue;
        openCentre(copyCentre(centre, work));
        // First: the accounts' figures set up months after the centre's last.
        for (const Figure &figure : measureMonthSheetClick(label, 12))
            print(figure);
        for (const Figure &figure : measureAccounts(label, 12))
            print(figure);
        closeDatabase();
    }
    for (const auto &[label, centre] : centres) {
        if (!runs("start"))
            continue;
        for (const Figure &figure : measureStarts(label, bin, copyCentre(centre, work), 15))
            print(figure);
    }
    for (const auto &[label, centre] : centres) {
        if (runs("report"))
            measureReports(centre, work, label);
    }
    if (runs("suite"))
        measureSuite(centres.first().second, work, centres.first().first);
    QDir(work).removeRecursively();
    return 0;
}
