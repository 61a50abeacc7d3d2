#pragma once

#include "frame/core/ExitCode.h"
#include "frame/core/TableCheck.h"
#include "frame/ui/ProgramIdentity.h"
#include "frame/ui/Tfrmsplash.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace tolvane {

class QuickCheckAhead;

// One step of a program's start after the table check: move the splash bar (when a position
// is given), then create an object (when a maker is given), or run a start-up check that ends
// the program with its exit code when it fails (the check shows its own message). The first
// window created is the program's main window; data modules are plain objects.
struct StartStep
{
    static constexpr int KeepBar = -1;

    int barPosition = KeepBar;
    std::function<QObject *()> create;
    std::function<bool()> require;
    ExitCode failure = ExitCode::StartCheckFailed;

    static StartStep bar(int position) { return {position, {}, {}}; }
    static StartStep make(std::function<QObject *()> maker)
    {
        return {KeepBar, std::move(maker), {}};
    }
    static StartStep check(std::function<bool()> passes,
                           ExitCode failure = ExitCode::StartCheckFailed)
    {
        return {KeepBar, {}, std::move(passes), failure};
    }
};

// The start every database program shares: the splash window, the table check on
// <current directory>/data with the progress window, and on success the program's title and
// its windows, created one by one while the splash bar moves. The main window's first paint
// fills the bar and frees the splash window; later paints do nothing. A failed check hides the
// splash window, shows the program's one message and ends the start before any other window
// exists. After a passing check the program's connection "Tolvane" is opened on the data
// folder. Owns what it created and frees it, last created first.
class ProgramStart
{
public:
    ProgramStart(ProgramIdentity identity, TableEngineFactory makeEngine);
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // False when the table check or a start-up check failed; exitCode() is then non-zero.
    bool start(const QList<StartStep> &steps);
    int exitCode() const { return exitStatus(m_exitCode); }

    QWidget *mainWindow() const { return m_mainWindow; }
    // The splash window until the main window's first paint frees it.
    Tfrmsplash *splash() const { return m_splash; }

    // Shows the main window and runs the event loop until the program ends.
    int exec();

private:
    ProgramIdentity m_identity;
    TableEngineFactory m_makeEngine;
    QPointer<Tfrmsplash> m_splash;
    QList<QPointer<QObject>> m_created;
    QPointer<QWidget> m_mainWindow;
    ExitCode m_exitCode = ExitCode::Normal;
};

// A database program's main block: start, then run the event loop; the exit code.
int runDatabaseProgram(const ProgramIdentity &identity, const TableEngineFactory &makeEngine,
                       const QList<StartStep> &steps);
// The same with the suite's own table engine, which counts the check of the file begun at the
// program's start.
int runDatabaseProgram(const ProgramIdentity &identity, const QList<StartStep> &steps,
                       const std::shared_ptr<QuickCheckAhead> &quickCheck);

// Lets the C library keep the local time zone it read once instead of reading the zone file
// for every local time it works out: TZ names the file it reads by default when TZ is unset.
void keepLocalTimeZone();

// Every database program's main(): the application, the platform as the environment sets it
// (ExitCode::BadEnvironment, with the problems on standard error, when it cannot be used),
// then the start with the steps made once the application exists, and the event loop.
int runProgram(int argc, char **argv, const ProgramIdentity &identity,
               const std::function<QList<StartStep>()> &makeSteps);

} // namespace tolvane
