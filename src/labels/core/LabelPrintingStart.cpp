/*
 * Decides whether labels can be printed by looking for both label files on disk, without opening
 * them or contacting a printer.
 */
#include "labels/core/LabelPrintingStart.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane::labels {

LabelPrintingStart startLabelPrinting(const QString &dymoPrinter, const QString &folder,
                                      const LabelMessages &texts)
{
    if (dymoPrinter.isEmpty())
        return {};
    const QDir installation(folder.trimmed());
    LabelPrintingStart start;
    if (!QFileInfo(installation.filePath(QStringLiteral("prepaid.lwl"))).isFile())
        start.messages << texts.prepaidFileMissing;
    if (!QFileInfo(installation.filePath(QStringLiteral("stockid.lwl"))).isFile())
        start.messages << texts.stockFileMissing;
    // Both files are checked before this, so two missing files give two messages.
    start.available = start.messages.isEmpty();
    return start;
}

} // namespace tolvane::labels
