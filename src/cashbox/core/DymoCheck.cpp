/*
 * Looks for the two label files in the given folder and collects a message for whichever is
 * absent, PREPAID before STOCK; an empty list means both were found.
 */
#include "cashbox/core/DymoCheck.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane::cashbox {

QStringList missingLabelFiles(const QString &folder)
{
    const QDir dir(folder.trimmed());
    QStringList problems;
    if (!QFileInfo(dir.filePath(QStringLiteral("prepaid.lwl"))).isFile())
        problems << QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]");
    if (!QFileInfo(dir.filePath(QStringLiteral("stockid.lwl"))).isFile())
        problems << QStringLiteral("Unable to locate STOCK label file. [CB:L00928]");
    return problems;
}

} // namespace tolvane::cashbox
