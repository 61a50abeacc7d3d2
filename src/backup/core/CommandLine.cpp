/*
 * Goes through the parameters once, testing each for the restore switch and for a password.
 */
#include "backup/core/CommandLine.h"

namespace tolvane::backup {

CommandLine parseCommandLine(const QStringList &parameters)
{
    CommandLine line;
    const QLatin1String marker("P=");
    for (const QString &parameter : parameters) {
        const QString upper = parameter.toUpper();
        if (upper == QLatin1String("R") || upper == QLatin1String("-R") ||
            upper == QLatin1String("/R"))
            line.restore = true;
        // The marker may stand anywhere: "/p=Ab" gives "Ab", cut from the parameter as typed, not
        // from the upper-cased copy.
        const qsizetype at = parameter.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // An empty password would encrypt with nothing: it means no password.
        const QString password = parameter.mid(at + marker.size());
        // An empty password also clears an earlier one.
        line.password = password.isEmpty() ? std::nullopt : std::optional<QString>(password);
    }
    return line;
}

} // namespace tolvane::backup
