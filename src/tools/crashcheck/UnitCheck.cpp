#include "tools/crashcheck/UnitCheck.h"

#include "tools/checks/CentreFolders.h"
#include "tools/crashcheck/FolderSync.h"
#include "tools/crashcheck/Markers.h"
#include "tools/crashcheck/Snapshot.h"
#include "tools/crashcheck/Units.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>

namespace tolvane::crash {

namespace {

using checks::dataFolder;

// What the checker saw of one child.
struct ChildRun
{
    int exitCode = -1;
    bool wrote = false;     // the child said "write" before it ended
    qint64 writeAt = -1;    // microseconds from "ready" to "write"
    qint64 commitAt = -1;   // to the last "commit"
    QList<Snapshot> states; // the "state" lines, in order
};

// When a kill's delay is counted from: the unit's start, or its first write (so that the kill
// lands inside the transaction however long the child took to get there).
enum class KillFrom
{
    Ready,
    Write
};

// Runs the child to its end, or kills it `killAfter` microseconds after it said "ready" or
// "write" (or as soon as it has ended when it never says the second).
ChildRun runChild(const QString &program, const QStringList &arguments, qint64 killAfter = -1,
                  KillFrom from = KillFrom::Ready)
{
    ChildRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return run;
    // The child waits after its first write for a line from here: at once, unless the kill is
    // timed from that write.
    const bool goOnWrite = killAfter >= 0 && from == KillFrom::Write;
    const auto go = [&process] {
        process.write("go\n");
        process.waitForBytesWritten(1000);
    };
    if (!goOnWrite)
        go();
    bool ready = false;
    const auto take = [&](const QByteArray &line) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        const qint64 at = words.value(1).toLongLong();
        if (words.first() == "ready") {
            ready = true;
        } else if (words.first() == "write") {
            run.wrote = true;
            run.writeAt = at;
            if (goOnWrite)
                go();
        } else if (words.first() == "commit") {
            run.commitAt = at;
        } else if (const auto state = stateOfLine(line)) {
            run.states << *state;
        }
    };
    for (;;) {
        while (process.canReadLine())
            take(process.readLine());
        const bool marked = from == KillFrom::Ready ? ready : run.wrote;
        if ((killAfter >= 0 && marked) || process.state() != QProcess::Running)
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

bool UnitCheck::fail(const char *why) const
{
    std::fprintf(stderr, "crashcheck: %s %s\n", qPrintable(m_unit), why);
    return false;
}

bool UnitCheck::prepare()
{
    if (!(m_centre == QLatin1String("-")
              ? QDir(m_pristine).removeRecursively() && QDir().mkpath(dataFolder(m_pristine))
              : checks::copyFolder(dataFolder(m_centre), dataFolder(m_pristine))) ||
        runChild(m_program, {QStringLiteral("--prepare"), m_unit, m_pristine}).exitCode != 0 ||
        !checks::copyFolder(m_pristine, m_trial))
        return fail("could not be prepared");
    m_before = checkFolder(dataFolder(m_trial), true);
    return true;
}

bool UnitCheck::timeRuns()
{
    // Two uninterrupted runs give the state after the unit and must agree. What follows the
    // unit at a program's start follows each of them, as it follows each kill. The second run
    // of a unit made of several transactions also says the state after each of them.
    QList<qint64> commits, windows;
    for (int run = 0; run < 2; ++run) {
        if (!syncFolder(m_pristine, m_trial))
            return fail("could not be put back");
        const bool recording = run == 1 && hasSteps(m_unit);
        const QStringList recorded =
            recording ? QStringList{m_changed.join(u',')} : QStringList();
        const ChildRun timed = runChild(m_program, runArguments() + recorded);
        if (timed.exitCode != 0)
            return fail("failed when left to finish");
        if (!timed.wrote || timed.commitAt < timed.writeAt)
            return fail("did not say when it wrote and committed");
        commits << timed.commitAt;
        windows << timed.commitAt - timed.writeAt;
        if (const Result<> recovered = recoverFolder(m_unit, m_trial); !recovered)
            return fail("left a folder its recovery could not finish");
        const FolderState finished = checkFolder(dataFolder(m_trial), true);
        if (run == 1 && finished.tables != m_after.tables)
            return fail("leaves a different state each time it runs");
        m_after = finished;
        if (run == 0)
            m_changed = changedTables();
        if (recording)
            m_steps = timed.states;
    }
    // A unit that mends a damaged file starts from no state a check can see.
    const bool damagedBefore = startsDamaged(m_unit);
    if ((!damagedBefore && !m_before.whole) || !m_after.whole ||
        (!damagedBefore && m_before.tables == m_after.tables))
        return fail("changes nothing the check can see");
    if (hasSteps(m_unit) &&
        (m_steps.isEmpty() || m_steps.last() != only(m_after.tables, m_changed)))
        return fail("steps do not end in the state after it");
    // Kills timed from the start reach a little past the later commit; kills timed from the
    // write are drawn over the shorter write, so that they land inside it even when the
    // machine has become quieter than it was for these runs.
    m_commitAt = *std::max_element(commits.cbegin(), commits.cend());
    m_window = *std::min_element(windows.cbegin(), windows.cend());
    return true;
}

QStringList UnitCheck::changedTables() const
{
    QStringList changed;
    for (auto table = m_after.tables.cbegin(); table != m_after.tables.cend(); ++table) {
        if (m_before.tables.value(table.key()) != table.value())
            changed << table.key();
    }
    return changed;
}

bool UnitCheck::allowed(const FolderState &found) const
{
    if (!found.whole)
        return false;
    if (found.tables == m_after.tables)
        return true;
    if (startsDamaged(m_unit))
        return false;
    if (found.tables == m_before.tables)
        return true;
    for (auto table = found.tables.cbegin(); table != found.tables.cend(); ++table) {
        if (!m_changed.contains(table.key()) && m_before.tables.value(table.key()) != table.value())
            return false;
    }
    return m_steps.contains(only(found.tables, m_changed)) &&
           found.tables.keys() == m_before.tables.keys();
}

bool UnitCheck::kill()
{
    int early = 0, inside = 0, late = 0, neither = 0;
    for (int kill = 0; kill < m_kills; ++kill) {
        if (!syncFolder(m_pristine, m_trial))
            return fail("could not be put back");
        // Three kills in four fall inside the write, timed from the child's own first write,
        // so that a unit's varying start-up cannot push them out; the rest anywhere in the run.
        const bool inWrite = kill % 4 != 3;
        const qint64 delay = inWrite ? qint64(m_random.bounded(double(m_window + 1)))
                                     : qint64(m_random.bounded(double(m_commitAt) * 1.2 + 1));
        const ChildRun killed =
            runChild(m_program, runArguments(), delay, inWrite ? KillFrom::Write : KillFrom::Ready);
        if (const Result<> recovered = recoverFolder(m_unit, m_trial); !recovered)
            std::fprintf(stderr, "crashcheck: %s recovery: %s\n", qPrintable(m_unit),
                         qPrintable(recovered.failure().text()));
        const FolderState found = checkFolder(dataFolder(m_trial), kill % 10 == 0);
        // A unit that mends a damaged file ends in the state after it however it was killed;
        // the kill counts as after once the child had finished.
        const bool finished = startsDamaged(m_unit) ? killed.exitCode == 0
                                                    : found.whole && found.tables == m_after.tables;
        if (finished)
            ++late;
        else if (killed.wrote)
            ++inside;
        else
            ++early;
        if (!allowed(found)) {
            ++neither;
            std::fprintf(stderr, "crashcheck: %s killed %lld us after %s: %s\n", qPrintable(m_unit),
                         delay, inWrite ? "its first write" : "ready",
                         found.whole ? "neither before nor after" : "check failed");
        }
    }
    std::printf(
        "%-10s write %8.1f ms (shortest, first write to commit); %d kills: %d before, %d inside, "
        "%d after; %s\n",
        qPrintable(m_unit), double(m_window) / 1000.0, m_kills, early, inside, late,
        neither == 0 ? "all before-or-after"
                     : qPrintable(QStringLiteral("%1 in neither state").arg(neither)));
    std::fflush(stdout);
    return neither == 0;
}

QStringList UnitCheck::runArguments() const
{
    return {QStringLiteral("--run"), m_unit, m_trial};
}

bool UnitCheck::check(const QString &unit)
{
    m_unit = unit;
    const QString base = QDir(m_work).filePath(unit);
    m_pristine = QDir(base).filePath(QStringLiteral("pristine"));
    m_trial = QDir(base).filePath(QStringLiteral("trial"));
    return prepare() && timeRuns() && kill();
}

} // namespace tolvane::crash
