#pragma once

#include <QString>

namespace tolvane::checks {

// An installation folder's data folder.
QString dataFolder(const QString &installation);

// Copies a folder with everything below it over `to`, which is emptied first.
bool copyFolder(const QString &from, const QString &to);

} // namespace tolvane::checks
