/*
 * Reads the web address anew from the environment at each call.
 */
#include "frame/core/MakerWebAddress.h"

namespace tolvane {

QString makerWebAddress()
{
    return qEnvironmentVariable("TOLVANE_WEBSITE").trimmed();
}

} // namespace tolvane
