/*
 * Hands an address to the desktop only if webAddress() yields a URL for it.
 */
#include "platform/ui/WebAddressOpener.h"

#include "platform/core/WebAddress.h"

#include <QDesktopServices>

namespace tolvane {

bool openWebAddress(const QString &address)
{
    const std::optional<QUrl> url = webAddress(address);
    return url && QDesktopServices::openUrl(*url);
}

} // namespace tolvane
