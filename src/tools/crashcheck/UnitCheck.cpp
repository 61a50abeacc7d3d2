#include "tools/crashcheck/UnitCheck.h"

#include "tools/checks/CentreFolders.h"
#include "tools/crashcheck/FolderSync.h"
#include "tools/crashcheck/Markers.h"
#include "tools/crashcheck/Snapshot.h"
#include "tools/crashcheck/Units.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>

namespace tolvane::crash {

namespace {

using checks::dataFolder;

// Every run sees the same moment, so that a unit that reads the clock writes the same rows
// each time.
const QString FixedNow = QStringLiteral("2030-01-07T18:30:00");

// What the checker saw of one child.
struct ChildRun
{
    int exitCode = -1;
    bool wrote = false;     // the child said "write" before it ended
    qint64 writeAt = -1;    // microseconds from "ready" to "write"
    qint64 commitAt = -1;   // to the last "commit"
    QList<Snapshot> states; // the "state" lines, in order
};

// Runs the child to its end, or kills it `killAfter` microseconds after it said "ready".
ChildRun runChild(const QString &program, const QStringList &arguments, qint64 killAfter = -1)
{
    ChildRun run;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOLVANE_NOW"), FixedNow);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return run;
    QElapsedTimer clock;
    const auto take = [&](const QByteArray &line) {
        const QByteArray word = line.trimmed();
        const qint64 at = clock.isValid() ? clock.nsecsElapsed() / 1000 : 0;
        if (word == "ready") {
            clock.start();
        } else if (word == "write") {
            run.wrote = true;
            run.writeAt = at;
        } else if (word == "commit") {
            run.commitAt = at;
        } else if (const auto state = stateOfLine(word)) {
            run.states << *state;
        }
    };
    for (;;) {
        while (process.canReadLine())
            take(process.readLine());
        if ((killAfter >= 0 && clock.isValid()) || process.state() != QProcess::Running)
            break;
        process.waitForReadyRead(100);
    }
    if (killAfter >= 0 && process.state() == QProcess::Running) {
        QThread::usleep(quint64(killAfter));
        ::kill(pid_t(process.processId()), SIGKILL);
    }
    process.waitForFinished(-1);
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        take(line);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

Snapshot only(const Snapshot &state, const QStringList &tables)
{
    Snapshot kept;
    for (const QString &table : tables)
        kept.insert(table, state.value(table));
    return kept;
}

} // namespace

UnitCheck::UnitCheck(QString program, QString centre, QString work, int kills, quint32 seed)
    : m_program(std::move(program)), m_centre(std::move(centre)), m_work(std::move(work)),
      m_kills(kills), m_random(seed)
{
}

bool UnitCheck::check(const QString &unit)
{
    const QString base = QDir(m_work).filePath(unit);
    const QString pristine = QDir(base).filePath(QStringLiteral("pristine"));
    const QString trial = QDir(base).filePath(QStringLiteral("trial"));
    const auto fail = [&unit](const char *why) {
        std::fprintf(stderr, "crashcheck: %s %s\n", qPrintable(unit), why);
        return false;
    };
    const QStringList runArguments{QStringLiteral("--run"), unit, trial};

    if (!(m_centre == QLatin1String("-")
              ? QDir(pristine).removeRecursively() && QDir().mkpath(dataFolder(pristine))
              : checks::copyFolder(dataFolder(m_centre), dataFolder(pristine))) ||
        runChild(m_program, {QStringLiteral("--prepare"), unit, pristine}).exitCode != 0 ||
        !checks::copyFolder(pristine, trial))
        return fail("could not be prepared");
    const FolderState before = checkFolder(dataFolder(trial), true);

    // Two uninterrupted runs: the second, on a warm cache, gives the window.
    FolderState after;
    ChildRun timed;
    for (int run = 0; run < 2; ++run) {
        if (!syncFolder(pristine, trial))
            return fail("could not be put back");
        timed = runChild(m_program, runArguments);
        if (timed.exitCode != 0)
            return fail("failed when left to finish");
        const FolderState finished = checkFolder(dataFolder(trial), true);
        if (run == 1 && finished.tables != after.tables)
            return fail("leaves a different state each time it runs");
        after = finished;
    }
    if (!before.whole || !after.whole || before.tables == after.tables)
        return fail("changes nothing the check can see");
    if (!timed.wrote || timed.commitAt < timed.writeAt)
        return fail("did not say when it wrote and committed");

    // The states after each transaction of a unit made of several.
    QStringList changed;
    for (auto table = after.tables.cbegin(); table != after.tables.cend(); ++table) {
        if (before.tables.value(table.key()) != table.value())
            changed << table.key();
    }
    QList<Snapshot> steps;
    if (hasSteps(unit)) {
        if (!syncFolder(pristine, trial))
            return fail("could not be put back");
        steps = runChild(m_program, runArguments + QStringList{changed.join(u',')}).states;
        if (steps.isEmpty() || steps.last() != only(after.tables, changed))
            return fail("steps do not end in the state after it");
    }
    const auto isStep = [&](const Snapshot &found) {
        for (auto table = found.cbegin(); table != found.cend(); ++table) {
            if (!changed.contains(table.key()) && before.tables.value(table.key()) != table.value())
                return false;
        }
        return steps.contains(only(found, changed)) &&
               found.keys() == before.tables.keys();
    };

    const qint64 window = timed.commitAt - timed.writeAt;
    int early = 0, inside = 0, late = 0, neither = 0;
    for (int kill = 0; kill < m_kills; ++kill) {
        if (!syncFolder(pristine, trial))
            return fail("could not be put back");
        const qint64 delay =
            kill % 4 != 3 ? timed.writeAt + qint64(m_random.bounded(double(window + 1)))
                          : qint64(m_random.bounded(double(timed.commitAt) * 1.2 + 1));
        const ChildRun killed = runChild(m_program, runArguments, delay);
        recoverFolder(unit, trial);
        const FolderState found = checkFolder(dataFolder(trial), kill % 10 == 0);
        const bool asBefore = found.whole && found.tables == before.tables;
        const bool asAfter = found.whole && found.tables == after.tables;
        if (asAfter)
            ++late;
        else if (killed.wrote)
            ++inside;
        else
            ++early;
        if (!asBefore && !asAfter && !(found.whole && isStep(found.tables))) {
            ++neither;
            std::fprintf(stderr, "crashcheck: %s killed %lld us after ready: %s\n",
                         qPrintable(unit), delay,
                         found.whole ? "neither before nor after" : "check failed");
        }
    }
    std::printf("%-10s write %8.1f ms (first write to commit); %d kills: %d before, %d inside, "
                "%d after; %s\n",
                qPrintable(unit), double(window) / 1000.0, m_kills, early, inside, late,
                neither == 0 ? "all before-or-after"
                             : qPrintable(QStringLiteral("%1 in neither state").arg(neither)));
    std::fflush(stdout);
    return neither == 0;
}

} // namespace tolvane::crash
