/*
 * Builds the list of start steps without running them: the lambdas run later, in list order, and
 * hand the data module and the window on through shared holders. The data module's step must
 * precede the window's, which dereferences it, and the last step needs the window.
 */
#include "scheduler/ui/SchedulerStart.h"

#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"
#include "platform/ui/Printers.h"
#include "scheduler/core/TdmScheduler.h"
#include "scheduler/ui/TfrmControlPanel.h"

#include <QDir>
#include <QPointer>
#include <memory>

namespace tolvane::scheduler {

QList<StartStep> schedulerStartSteps()
{
    // The sessions are read on a thread of their own while the tables are checked.
    auto preload = std::make_shared<SessionPreload>(QDir::current().filePath(QStringLiteral("data")));
    // The holders are shared because they are filled by one step and read by later ones. QPointer
    // turns null if its object is destroyed in between.
    auto dm = std::make_shared<QPointer<TdmScheduler>>();
    auto window = std::make_shared<QPointer<TfrmControlPanel>>();
    const QString folder = QDir::currentPath();
    const QString webAddress = makerWebAddress();
    return {
        StartStep::bar(35),
        StartStep::bar(40),
        StartStep::bar(50),
        StartStep::make([dm, preload] {
            *dm = new TdmScheduler;
            (*dm)->SetPreload(preload);
            return dm->data();
        }),
        StartStep::bar(60),
        printerCheck(),
        StartStep::make([dm, window, webAddress] {
            *window = new TfrmControlPanel(**dm, installedPrinters(), webAddress);
            return window->data();
        }),
        StartStep::bar(90),
        StartStep::make([window, folder, webAddress] {
            auto *about =
                new TfrmAboutBox(aboutBoxSettings(AboutProgram::Scheduler, folder, webAddress));
            // The window may be missing by now; the closing check then fails too, with
            // TablesNotOpened.
            if (*window)
                (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::check([window] { return *window && (*window)->FormShow(); },
                         ExitCode::TablesNotOpened),
    };
}

} // namespace tolvane::scheduler
