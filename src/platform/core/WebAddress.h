#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace tolvane {

// The address as a web page to open: http or https with a host. Any other scheme (a local
// file, a program, a script) is refused, since the address comes from a setting that the
// user's desktop would otherwise run whatever it names.
std::optional<QUrl> webAddress(const QString &text);

} // namespace tolvane
