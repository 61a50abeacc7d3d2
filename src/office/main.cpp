// The member office: its start in the order the program has always kept, with the splash
// bar's positions between the steps.

#include "office/ui/TfrmControlPanel.h"
#include "platform/ui/PlatformEnvironment.h"
#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/PrinterCheck.h"
#include "frame/ui/ProgramStart.h"
#include "frame/ui/Tfrmsplash.h"

#include <QApplication>
#include <cstdio>

using namespace tolvane;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (const QStringList problems = installPlatformFromEnvironment(); !problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return 2;
    }

    office::TfrmControlPanel *mainWindow = nullptr;
    const QList<StartStep> steps = {
        StartStep::bar(20),
        // The data module's tables and filters are plain reads; there is nothing to create.
        StartStep::bar(30),
        // Without a printer the program ends before its main window exists.
        printerCheck(),
        StartStep::make([&mainWindow] {
            mainWindow = new office::TfrmControlPanel;
            return mainWindow;
        }),
        StartStep::bar(40),
        StartStep::bar(50),
        StartStep::make([&mainWindow] {
            auto *about = new TfrmAboutBox(aboutBoxSettings(AboutProgram::MemberOffice,
                                                            mainWindow->defaultDirectory(),
                                                            makerWebAddress()),
                                           mainWindow);
            mainWindow->setAboutBox(about);
            return about;
        }),
        StartStep::bar(75),
        StartStep::bar(80),
        StartStep::bar(85),
        StartStep::bar(90),
    };
    return runDatabaseProgram(programs::memberOffice(), steps);
}
