#pragma once

#include <QString>

namespace tolvane::backup {

// A text of the settings with what it is about (the file, the folder, the system's words)
// after a colon; a full stop that ends the text moves to the end.
inline QString withDetail(QString text, const QString &detail)
{
    const bool fullStop = text.endsWith(QLatin1Char('.'));
    if (fullStop)
        text.chop(1);
    return text + QStringLiteral(": ") + detail + (fullStop ? QStringLiteral(".") : QString());
}

} // namespace tolvane::backup
