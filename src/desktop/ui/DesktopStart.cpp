/*
 * Lists the start steps that put up the main window and the About box. The window made by one step
 * is used by two later ones through a shared pointer, so its step must come before the About box
 * step, which uses the window without a test.
 */
#include "desktop/ui/DesktopStart.h"

#include "desktop/ui/TfrmControlPanel.h"
#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"

#include <QDir>
#include <QPointer>
#include <memory>

namespace tolvane::desktop {

QList<StartStep> desktopStartSteps()
{
    // The steps run after this function has returned, so each keeps a share of the pointer. The
    // inner QPointer turns null if the window is destroyed, which the last step tests.
    auto window = std::make_shared<QPointer<TfrmControlPanel>>();
    return {
        printerCheck(QStringLiteral("[DBD:L331]")),
        StartStep::make([window] {
            *window = new TfrmControlPanel(QDir::currentPath(), makerWebAddress());
            return window->data();
        }),
        StartStep::bar(33),
        // The check's progress window is not needed again: nothing to create for it.
        StartStep::bar(40),
        StartStep::bar(65),
        StartStep::bar(75),
        StartStep::make([window] {
            auto *about =
                new TfrmAboutBox(aboutBoxSettings(AboutProgram::TableDesktop,
                                                  (*window)->defaultDirectory(), makerWebAddress()),
                                 window->data());
            (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::bar(90),
        StartStep::check([window] { return *window && (*window)->FormShow(); },
                         ExitCode::TablesNotOpened),
    };
}

} // namespace tolvane::desktop
