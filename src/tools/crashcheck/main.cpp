// crashcheck: proves that a unit of work leaves the database whole when the program doing it is
// killed at any moment.
//
//   crashcheck CENTRE WORK-FOLDER KILLS [SEED [UNIT...]]
//
// CENTRE is an installation folder ("-" starts from an empty centre); WORK-FOLDER, relative or
// absolute, is where the copies go. Each unit (all when none is named) is checked by a process
// of its own, all at once, as UnitCheck.h describes, and prints one line: the length of its
// write and how many kills landed before the first write, inside the write and after the
// commit. Exits 1 when a kill left anything but a whole database in an allowed state. The unit
// "torn", named only, is torn on purpose: the check must fail on it.

#include "frame/core/TableCheck.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "tools/checks/CentreFolders.h"
#include "tools/crashcheck/Markers.h"
#include "tools/crashcheck/UnitCheck.h"
#include "tools/crashcheck/Units.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <memory>

using namespace tolvane;

namespace {

// The child's side: prepares or runs one unit in a folder; `recorded`, when given, are the
// tables whose state is printed after each step of the unit.
int child(const QString &mode, const QString &unit, const QString &folder, const QString &recorded)
{
    const QString data = checks::dataFolder(folder);
    const bool preparing = mode == QLatin1String("--prepare");
    if (preparing) {
        const TableCheckResult check =
            CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, data, {}});
        if (!check.ok()) {
            std::fprintf(stderr, "crashcheck: the table check failed: %s\n",
                         qPrintable(check.failure().text()));
            return 1;
        }
    }
    if (const Result<QSqlDatabase> opened = openDatabase(data); !opened) {
        std::fprintf(stderr, "crashcheck: %s\n", qPrintable(opened.failure().text()));
        return 1;
    }
    if (!preparing) {
        crash::watchConnection();
        if (!recorded.isEmpty())
            crash::recordSteps(recorded.split(u','));
    }
    const bool done = preparing ? crash::prepareUnit(unit, folder) : crash::runUnit(unit, folder);
    closeDatabase();
    return done ? 0 : 1;
}

// Each unit in a process of its own, all at once; their lines are printed as they finish.
int checkAtOnce(const QString &program, const QStringList &common, const QStringList &units)
{
    std::vector<std::unique_ptr<QProcess>> checks;
    for (const QString &unit : units) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, common + QStringList{unit});
        checks.push_back(std::move(process));
    }
    bool whole = true;
    for (const auto &process : checks) {
        process->waitForFinished(-1);
        std::fputs(process->readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
        whole = whole && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if ((arguments.size() == 3 || arguments.size() == 4) &&
        arguments.first().startsWith(QLatin1String("--")))
        return child(arguments[0], arguments[1], arguments[2], arguments.value(3));

    bool killsRead = false, seedRead = true;
    const int kills = arguments.size() >= 3 ? arguments[2].toInt(&killsRead) : 0;
    const quint32 seed = arguments.size() >= 4 ? arguments[3].toUInt(&seedRead) : 1;
    QStringList units = arguments.mid(4);
    if (units.isEmpty())
        units = crash::unitNames();
    const bool unitsKnown = std::all_of(units.cbegin(), units.cend(), [](const QString &unit) {
        return crash::unitNames().contains(unit) || unit == crash::tornUnitName();
    });
    if (!killsRead || !seedRead || kills < 1 || !unitsKnown) {
        std::fprintf(stderr,
                     "usage: crashcheck CENTRE WORK-FOLDER KILLS [SEED [UNIT...]]\n"
                     "units: %s\n",
                     qPrintable(crash::unitNames().join(u' ')));
        return 2;
    }
    // The children run elsewhere than here: every folder they are given is absolute.
    const QString centre = arguments[0] == QLatin1String("-")
                               ? arguments[0]
                               : QFileInfo(arguments[0]).absoluteFilePath();
    const QString work = QFileInfo(arguments[1]).absoluteFilePath();
    if (units.size() > 1)
        return checkAtOnce(app.applicationFilePath(),
                           {centre, work, QString::number(kills), QString::number(seed)}, units);
    crash::UnitCheck check(app.applicationFilePath(), centre, work, kills, seed);
    return check.check(units.first()) ? 0 : 1;
}
