/*
 * Builds the ordered list of steps that starts the report program. The steps run after this
 * function has returned, so they share the main window through a counted pointer that they
 * capture. The step that creates the window must run before the About box step and the final
 * check, which both use it.
 */
#include "reports/ui/ReportsStart.h"

#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"
#include "reports/ui/TfrmReports.h"

#include <QDir>
#include <QPointer>
#include <memory>

namespace tolvane::reports {

QList<StartStep> reportsStartSteps()
{
    // The outer pointer keeps the slot alive for the steps; the inner one turns null if the window
    // is deleted, which the last step tests before calling FormShow.
    auto window = std::make_shared<QPointer<TfrmReports>>();
    const QString webAddress = makerWebAddress();
    return {
        printerCheck(),
        StartStep::make([window, webAddress] {
            *window = new TfrmReports(webAddress);
            return window->data();
        }),
        StartStep::make([window, webAddress] {
            auto *about = new TfrmAboutBox(
                aboutBoxSettings(AboutProgram::Reports, QDir::currentPath(), webAddress));
            (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::bar(30),
        StartStep::bar(38),
        StartStep::bar(46),
        StartStep::bar(50),
        StartStep::bar(65),
        StartStep::bar(70),
        StartStep::bar(75),
        StartStep::bar(82),
        StartStep::bar(91),
        StartStep::check([window] { return *window && (*window)->FormShow(); },
                         ExitCode::TablesNotOpened),
    };
}

} // namespace tolvane::reports
