/*
 * Lists the program's start steps, alternating splash bar positions with the printer check and the
 * making of the main window and the about box. The two making steps share one window pointer, so
 * their order matters.
 */
#include "office/ui/OfficeStart.h"

#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"
#include "office/ui/TfrmControlPanel.h"

#include <QPointer>
#include <memory>

namespace tolvane::office {

QList<StartStep> officeStartSteps()
{
    // The steps run after this function has returned, so the pointer is shared by the lambdas that
    // capture it. It is empty until the window step fills it, and the QPointer becomes null if the
    // window is destroyed.
    auto window = std::make_shared<QPointer<TfrmControlPanel>>();
    return {
        StartStep::bar(20),
        // The data module's tables and filters are plain reads; there is nothing to create.
        StartStep::bar(30),
        printerCheck(),
        StartStep::make([window] {
            *window = new TfrmControlPanel;
            return window->data();
        }),
        StartStep::bar(40),
        StartStep::bar(50),
        StartStep::make([window] {
            // Dereferences the window for its default directory, so this step has to come after
            // the one that creates it.
            auto *about = new TfrmAboutBox(aboutBoxSettings(AboutProgram::MemberOffice,
                                                            (*window)->defaultDirectory(),
                                                            makerWebAddress()),
                                           window->data());
            (*window)->setAboutBox(about);
            return about;
        }),
        StartStep::bar(75),
        StartStep::bar(80),
        StartStep::bar(85),
        StartStep::bar(90),
    };
}

} // namespace tolvane::office
