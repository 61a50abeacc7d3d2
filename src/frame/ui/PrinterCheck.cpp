#include "frame/ui/PrinterCheck.h"

#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"

namespace tolvane {

StartStep printerCheck()
{
    return StartStep::check([] {
        if (!noPrintersInstalled())
            return true;
        showError(QStringLiteral(
            "Unable to continue because there are no printers installed [KVD:L0750]"));
        return false;
    }, ExitCode::NoPrinter);
}

} // namespace tolvane
