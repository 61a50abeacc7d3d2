/*
 * Lists the steps that start the utilities: the printer check, then the main window, the about box
 * and the progress window with bar positions between them, and last the opening of the tables. The
 * steps run after this function has returned, so they share the main window through a holder that
 * the first making step fills. Their order matters, since the later steps hand their windows to
 * the main window.
 */
#include "utilities/ui/UtilitiesStart.h"

#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"
#include "platform/ui/Printers.h"
#include "utilities/ui/TfrmControlPanel.h"
#include "utilities/ui/TfrmProgress.h"

#include <QDir>
#include <QPointer>
#include <memory>

namespace tolvane::utilities {

QList<StartStep> utilitiesStartSteps()
{
    // Shared by the lambdas, which copy the pointer to the holder and not the still empty holder
    // itself. The QPointer inside turns null if the window is destroyed, hence the tests below.
    auto window = std::make_shared<QPointer<TfrmControlPanel>>();
    const QString folder = QDir::currentPath();
    const QString webAddress = makerWebAddress();
    return {
        printerCheck(QStringLiteral("[UTIL:L430]")),
        StartStep::make([window, folder, webAddress] {
            *window = new TfrmControlPanel(folder, installedPrinters(), webAddress);
            return window->data();
        }),
        StartStep::bar(40),
        StartStep::bar(60),
        StartStep::make([window, folder, webAddress] {
            auto *about =
                new TfrmAboutBox(aboutBoxSettings(AboutProgram::Utilities, folder, webAddress));
            if (*window)
                (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::bar(75),
        StartStep::make([window] {
            // Over the main window, which it is centred on.
            auto *progress = new TfrmProgress(window->data());
            if (*window)
                (*window)->setProgressWindow(progress);
            return progress;
        }),
        StartStep::bar(90),
        StartStep::check([window] { return *window && (*window)->FormShow(); },
                        ExitCode::TablesNotOpened),
    };
}

} // namespace tolvane::utilities
