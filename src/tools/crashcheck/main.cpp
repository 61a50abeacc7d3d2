// crashcheck: proves that a unit of work leaves the database whole when the program doing it is
// killed at any moment.
//
//   crashcheck CENTRE WORK-FOLDER KILLS [SEED [UNIT...]]
//
// For each unit (all when none is named) the centre's data folder (CENTRE is an installation
// folder; "-" starts from an empty centre) is copied into WORK-FOLDER and the unit's inputs are
// written there. One uninterrupted run gives the state after the unit and its length; then the
// unit runs KILLS times in a child process, each on a fresh copy, and is killed with SIGKILL at
// a random moment of that length. After each kill the folder is recovered as a program's start
// recovers it, and the database must pass PRAGMA integrity_check and hold exactly the state
// before or the state after the unit. Exits 1 when a kill left anything else.

#include "tools/crashcheck/Snapshot.h"
#include "tools/crashcheck/Units.h"

#include "frame/core/TableCheck.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "tools/checks/CentreFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <cstdio>

using namespace tolvane;
using checks::copyFolder;
using checks::dataFolder;

namespace {

// The child's side: prepares or runs one unit in a folder.
int child(const QString &mode, const QString &unit, const QString &folder)
{
    const QString data = dataFolder(folder);
    if (mode == QLatin1String("--prepare")) {
        const TableCheckResult check = CheckTables(
            [] { return std::make_unique<SqliteTableEngine>(); }, {false, data, {}});
        if (!check.ok()) {
            std::fprintf(stderr, "crashcheck: the table check failed: %s\n",
                         qPrintable(check.message()));
            return 1;
        }
    }
    QString error;
    if (!openDatabase(data, &error).isValid()) {
        std::fprintf(stderr, "crashcheck: %s\n", qPrintable(error));
        return 1;
    }
    const bool done = mode == QLatin1String("--prepare") ? crash::prepareUnit(unit, folder)
                                                         : crash::runUnit(unit, folder);
    closeDatabase();
    return done ? 0 : 1;
}

class Driver
{
public:
    Driver(QString program, QString centre, QString work, int kills, quint32 seed)
        : m_program(std::move(program)), m_centre(std::move(centre)), m_work(std::move(work)),
          m_kills(kills), m_random(seed)
    {
    }

    // The figures of one unit; false when a kill left the database torn or in neither state.
    bool check(const QString &unit)
    {
        const QString base = QDir(m_work).filePath(unit);
        const QString prepared = QDir(base).filePath(QStringLiteral("prepared"));
        if (!(m_centre == QLatin1String("-")
                  ? QDir(prepared).removeRecursively() && QDir().mkpath(dataFolder(prepared))
                  : copyFolder(dataFolder(m_centre), dataFolder(prepared))) ||
            runChild(QStringLiteral("--prepare"), unit, prepared) != 0) {
            std::fprintf(stderr, "crashcheck: %s could not be prepared\n", qPrintable(unit));
            return false;
        }
        const crash::Snapshot before = crash::takeSnapshot(dataFolder(prepared));

        const QString trial = QDir(base).filePath(QStringLiteral("trial"));
        QElapsedTimer timer;
        if (!copyFolder(prepared, trial) || runChild(QStringLiteral("--run"), unit, trial, &timer) != 0) {
            std::fprintf(stderr, "crashcheck: %s failed when left to finish\n", qPrintable(unit));
            return false;
        }
        const qint64 length = timer.nsecsElapsed() / 1000;
        const crash::Snapshot after = crash::takeSnapshot(dataFolder(trial));
        if (!before.whole || !after.whole || before == after) {
            std::fprintf(stderr, "crashcheck: %s changes nothing the check can see\n",
                         qPrintable(unit));
            return false;
        }

        int asBefore = 0, asAfter = 0, broken = 0;
        for (int kill = 0; kill < m_kills; ++kill) {
            if (!copyFolder(prepared, trial))
                return false;
            // A little past the uninterrupted length, so that some kills land after the end.
            const qint64 delay = qint64(m_random.bounded(double(length) * 1.1));
            runChild(QStringLiteral("--run"), unit, trial, nullptr, delay);
            crash::recoverFolder(unit, trial);
            const crash::Snapshot found = crash::takeSnapshot(dataFolder(trial));
            if (found.whole && found == before) {
                ++asBefore;
            } else if (found.whole && found == after) {
                ++asAfter;
            } else {
                ++broken;
                std::fprintf(stderr, "crashcheck: %s killed after %lld us: %s\n",
                             qPrintable(unit), delay,
                             found.whole ? "neither before nor after" : "integrity check failed");
            }
        }
        std::printf("%-10s %4d kills within %7.1f ms: %4d before, %4d after, %d broken\n",
                    qPrintable(unit), m_kills, double(length) / 1000.0, asBefore, asAfter,
                    broken);
        std::fflush(stdout);
        return broken == 0;
    }

private:
    // Runs the child to its end, or kills it `killAfter` microseconds after it said "ready".
    // timer, when given, is started at "ready".
    int runChild(const QString &mode, const QString &unit, const QString &folder,
                 QElapsedTimer *timer = nullptr, qint64 killAfter = -1)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(m_program, {mode, unit, folder});
        if (!process.waitForStarted())
            return -1;
        if (mode == QLatin1String("--run")) {
            while (!process.canReadLine() && process.state() == QProcess::Running)
                process.waitForReadyRead(100);
            if (timer)
                timer->start();
            if (killAfter >= 0) {
                QThread::usleep(quint64(killAfter));
                ::kill(pid_t(process.processId()), SIGKILL);
            }
        }
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString m_program;
    QString m_centre;
    QString m_work;
    int m_kills;
    QRandomGenerator m_random;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 3 && arguments.first().startsWith(QLatin1String("--")))
        return child(arguments[0], arguments[1], arguments[2]);

    bool killsRead = false, seedRead = true;
    const int kills = arguments.size() >= 3 ? arguments[2].toInt(&killsRead) : 0;
    const quint32 seed = arguments.size() >= 4 ? arguments[3].toUInt(&seedRead) : 1;
    QStringList units = arguments.mid(4);
    if (units.isEmpty())
        units = crash::unitNames();
    const bool unitsKnown = std::all_of(units.cbegin(), units.cend(), [](const QString &unit) {
        return crash::unitNames().contains(unit);
    });
    if (!killsRead || !seedRead || kills < 1 || !unitsKnown) {
        std::fprintf(stderr, "usage: crashcheck CENTRE WORK-FOLDER KILLS [SEED [UNIT...]]\n"
                             "units: %s\n",
                     qPrintable(crash::unitNames().join(u' ')));
        return 2;
    }
    Driver driver(app.applicationFilePath(), arguments[0], arguments[1], kills, seed);
    bool whole = true;
    for (const QString &unit : std::as_const(units))
        whole = driver.check(unit) && whole;
    return whole ? 0 : 1;
}
