/*
 * Picks a numbered file path from the names already in a folder; it creates the folder but not the
 * file, so a second call before the file exists returns the same path.
 */
#include "platform/core/NumberedFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace tolvane {

QString nextNumberedPath(const QString &folder, const QString &stem)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-"));
    int highest = 0;
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    QString safeStem = stem;
    safeStem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.]")), QStringLiteral("_"));
    // With "007-a" and "12-b" present, the highest is 12 and the result starts with "013-".
    return dir.filePath(QStringLiteral("%1-%2").arg(highest + 1, 3, 10, QChar(u'0')).arg(safeStem));
}

} // namespace tolvane
