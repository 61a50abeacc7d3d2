/*
 * Checks a name by its start, then its characters, then its path parts, and rejects it at the
 * first failure.
 */
#include "backup/core/EntryName.h"

#include <QStringList>

namespace tolvane::backup {

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) ||
        (name.size() >= 2 && name[0].isLetter() && name[1] == QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return false;
    }
    // One closing slash is allowed: "a/" passes, while "a//" leaves an empty part and fails.
    QString path = name;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace tolvane::backup
