#pragma once

#include <QString>

namespace tolvane::backup {

// True when the file begins with the SQLite header.
bool isSqliteDatabase(const QString &path);

// Copies a database as one consistent state even while a program writes to it, with the
// commits still in its -wal file included; copying the file itself could take half of a
// write. False when the copy failed.
[[nodiscard]] bool snapshotDatabase(const QString &source, const QString &target);

} // namespace tolvane::backup
