/*
 * Lists the printers and finds the label printer among them; calls given no list ask
 * installedPrinters, so TOLVANE_PRINTERS governs them too.
 */
#include "platform/ui/Printers.h"

#include <QPrinterInfo>

namespace tolvane {

QStringList installedPrinters()
{
    // Read afresh at each call; empty names drop out, so "A;;B" gives A and B.
    if (qEnvironmentVariableIsSet("TOLVANE_PRINTERS"))
        return qEnvironmentVariable("TOLVANE_PRINTERS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QPrinterInfo::availablePrinterNames();
}

bool noPrintersInstalled()
{
    return installedPrinters().isEmpty();
}

QString dymoPrinter(const QStringList &printers)
{
    for (const QString &name : printers) {
        if (name.contains(QLatin1String("DYMO"), Qt::CaseSensitive))
            return name;
    }
    return {};
}

QString dymoPrinter()
{
    return dymoPrinter(installedPrinters());
}

} // namespace tolvane
