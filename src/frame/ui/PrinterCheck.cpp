/*
 * Wraps the printer test in a start step whose lambda keeps its own copy of the tag, because it
 * runs later.
 */
#include "frame/ui/PrinterCheck.h"

#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"

namespace tolvane {

StartStep printerCheck(const QString &tag)
{
    return StartStep::check([tag] {
        if (!noPrintersInstalled())
            return true;
        showError(QStringLiteral("Unable to continue because there are no printers installed ") +
                  tag);
        return false;
    }, ExitCode::NoPrinter);
}

} // namespace tolvane
