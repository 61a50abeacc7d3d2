#pragma once

#include <QString>
#include <QStringList>

namespace tolvane {

// The names of the installed printers, in the system's order: the CUPS queues, or the list
// in TOLVANE_PRINTERS ("A;B") when that variable is set (set and empty means no printer).
QStringList installedPrinters();

// True when no printer is installed: a main window then says so and ends the program.
bool noPrintersInstalled();

// The first printer whose name contains "DYMO" in capitals (a name with the word only in
// another case is not a label printer); empty when there is none.
QString dymoPrinter(const QStringList &printers);
QString dymoPrinter();

} // namespace tolvane
