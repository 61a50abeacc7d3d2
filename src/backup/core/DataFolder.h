#pragma once

#include "storage/core/Result.h"

#include <QString>

namespace tolvane::backup {

// The data folder's path without the trailing separator the settings give it.
QString folderPath(const QString &dataFolder);

// True for "/" and for the root of a mounted file system, which are never given a new name.
bool isRootFolder(const QString &dataFolder);

// Sets the folder aside under the first free name of folder.001 ... folder.999, each name
// tested before it is used, and returns the new name. Succeeds without renaming (an empty
// name) when the folder does not exist; fails for a path of two characters or fewer, when all
// 999 names are taken, or when the rename fails.
Result<QString> renameToFreeSuffix(const QString &dataFolder);

} // namespace tolvane::backup
