#pragma once

namespace tolvane {

// Why a program ended: one code per cause, the same in every program, so that a script that
// starts one can tell a missing printer from a damaged database.
enum class ExitCode : int
{
    Normal = 0,             // the user closed the program
    BadEnvironment = 2,     // a TOLVANE_* setting of the environment cannot be used
    TableCheckFailed = 3,   // the table check at the start failed or was cancelled
    NoPrinter = 4,          // no printer is installed
    StartCheckFailed = 5,   // another start-up check failed (the label printer, say)
    TablesNotOpened = 6,    // a table could not be opened for the main window
};

constexpr int exitStatus(ExitCode code)
{
    return static_cast<int>(code);
}

} // namespace tolvane
