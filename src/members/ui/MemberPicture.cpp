/*
 * Reads a picture file whole and decodes it just to check it; the decoded image is dropped.
 */
#include "members/ui/MemberPicture.h"

#include <QFile>
#include <QImage>

namespace tolvane::members {

std::optional<QByteArray> readMemberPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (QImage::fromData(bytes).isNull())
        return std::nullopt;
    return bytes;
}

} // namespace tolvane::members
