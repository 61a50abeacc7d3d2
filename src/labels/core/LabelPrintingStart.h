#pragma once

#include "labels/core/LabelMessages.h"

#include <QString>
#include <QStringList>

namespace tolvane::labels {

// Whether a program prints labels, decided once when its main window is created: only with a
// DYMO printer, and only when both label files lie in the installation folder. Each missing
// file is one message, and any of them switches label printing off until the program ends.
struct LabelPrintingStart
{
    bool available = false;
    QStringList messages; // in the order they are shown
};

// dymoPrinter is the DYMO printer's name, empty when there is none (then nothing is said).
LabelPrintingStart startLabelPrinting(const QString &dymoPrinter, const QString &folder,
                                      const LabelMessages &texts);

} // namespace tolvane::labels
