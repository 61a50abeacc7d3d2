#include "backup/core/FileMasks.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace tolvane::backup {

bool matchesMask(const QString &fileName, const QString &mask)
{
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    if (pattern.match(fileName).hasMatch())
        return true;
    return !fileName.contains(QLatin1Char('.')) &&
           pattern.match(fileName + QLatin1Char('.')).hasMatch();
}

QList<FoundFile> findFiles(const QString &folder, const QString &masks, bool recurse)
{
    const QDir base(folder);
    QStringList relativePaths;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       recurse ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (files.hasNext())
        relativePaths << base.relativeFilePath(files.next());
    std::sort(relativePaths.begin(), relativePaths.end());

    QList<FoundFile> found;
    QSet<QString> taken;
    for (QString mask : masks.split(QLatin1Char(';'))) {
        mask = mask.trimmed();
        if (mask.isEmpty())
            continue;
        for (const QString &relative : std::as_const(relativePaths)) {
            if (taken.contains(relative) ||
                !matchesMask(relative.section(QLatin1Char('/'), -1), mask))
                continue;
            taken.insert(relative);
            found.append({base.filePath(relative), relative});
        }
    }
    return found;
}

} // namespace tolvane::backup
