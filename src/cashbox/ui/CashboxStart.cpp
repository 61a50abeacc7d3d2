/*
 * Builds the ordered list of start-up steps: a printer check, the main window, two dialogs handed
 * to that window, and a last check that shows it. Progress bar steps lie between them. The window
 * must be made before the steps that use it, and they share it through one holder.
 */
#include "cashbox/ui/CashboxStart.h"

#include "cashbox/ui/TfrmControlPanel.h"
#include "cashbox/ui/TfrmFinishCB.h"
#include "platform/ui/Printers.h"
#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"

#include <QDir>
#include <QPointer>
#include <memory>

namespace tolvane::cashbox {

QList<StartStep> cashboxStartSteps()
{
    // The lambdas outlive this function, so they share ownership of the holder. Its QPointer is
    // null until the window exists and again once it is destroyed.
    auto window = std::make_shared<QPointer<TfrmControlPanel>>();
    const QString folder = QDir::currentPath();
    const QString webAddress = makerWebAddress();
    return {
        printerCheck(),
        StartStep::bar(10),
        StartStep::make([window, folder, webAddress] {
            *window = new TfrmControlPanel(folder, installedPrinters(), webAddress);
            return window->data();
        }),
        StartStep::bar(20),
        StartStep::bar(25),
        StartStep::bar(30),
        StartStep::bar(35),
        StartStep::make([window] {
            auto *finish = new TfrmFinishCB;
            // Without a window the dialog is still returned, just not attached.
            if (*window)
                (*window)->setFinishDialog(finish);
            return finish;
        }),
        StartStep::bar(40),
        StartStep::bar(50),
        StartStep::bar(55),
        StartStep::bar(65),
        StartStep::bar(70),
        StartStep::make([window, folder, webAddress] {
            auto *about =
                new TfrmAboutBox(aboutBoxSettings(AboutProgram::Cashbox, folder, webAddress));
            if (*window)
                (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::bar(80),
        StartStep::bar(90),
        StartStep::check([window] { return *window && (*window)->FormShow(); },
                        ExitCode::TablesNotOpened),
    };
}

} // namespace tolvane::cashbox
