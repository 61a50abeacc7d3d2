/*
 * Decides whether label printing is available: a printer must be named and both label files must
 * exist in the trimmed folder, with one message collected per missing file.
 */
#include "office/core/LabelPrintingStart.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane::office {

LabelPrintingStart startLabelPrinting(const QString &dymoPrinter, const QString &folder)
{
    // Without a printer name neither file is looked for.
    if (dymoPrinter.isEmpty())
        return {};
    const QDir installation(folder.trimmed());
    LabelPrintingStart start;
    if (!QFileInfo::exists(installation.filePath(QStringLiteral("prepaid.lwl"))))
        start.messages << QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]");
    if (!QFileInfo::exists(installation.filePath(QStringLiteral("stockid.lwl"))))
        start.messages << QStringLiteral("Unable to locate STOCK label file. [CB:L00928]");
    start.available = start.messages.isEmpty();
    return start;
}

} // namespace tolvane::office
