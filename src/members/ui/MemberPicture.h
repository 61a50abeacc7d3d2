#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tolvane::members {

// The bytes of a member's picture file, stored as they are; nullopt when the file cannot be
// read or does not decode as an image, so that every reader of the picture can show it.
std::optional<QByteArray> readMemberPicture(const QString &path);

} // namespace tolvane::members
