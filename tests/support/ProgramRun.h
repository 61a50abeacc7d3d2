#pragma once

#include "support/TempInstallation.h"

#include <QProcess>
#include <QString>

namespace tolvane::test {

// How a built program ended when it was run headless.
struct ProgramRun
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString messages; // the message log, trimmed
};

// Runs the built program (beside the tests) headless in the installation folder with no
// printer installed and its messages written to a log, and waits until it ends.
ProgramRun runWithoutPrinters(const TempInstallation &installation, const QString &executable);

} // namespace tolvane::test
