#pragma once

#include <QString>

namespace tolvane {

// The text without the blanks and control characters at both ends, as the forms trim what was
// typed before they judge it (a required field of only blanks counts as empty).
QString trimText(const QString &text);

} // namespace tolvane
