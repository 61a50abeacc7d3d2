#pragma once

#include <QString>

class QAction;
class QMainWindow;

namespace tolvane {

// How one program's menu differs from the others'.
struct ProgramMenuOptions
{
    QString printerSetup = QStringLiteral("Printer &Setup");
    bool separatorBeforeAbout = false;
};

// The menu bar every program's main window has: File with the printer set-up and "E&xit", Help
// with the maker's web site and "&About". Exit closes the window, so the program's closing
// question is asked; the printer set-up shows the system's dialog; the web-site item opens the
// maker's address and is out of use without an http or https one. Returns the About item,
// whose box is the program's own (modal in some programs, not in others).
QAction *addProgramMenu(QMainWindow &window, const QString &address,
                        const ProgramMenuOptions &options = {});

} // namespace tolvane
