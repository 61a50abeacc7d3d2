#pragma once

#include <QString>

namespace tolvane::backup {

// True when the file begins with the SQLite header.
bool isSqliteDatabase(const QString &path);

// Copies a database through SQLite's online backup: the copy is one consistent state even
// while a program writes to the database, with the commits still in its -wal file included.
// Copying the file itself could take half of a write. False when the copy failed.
[[nodiscard]] bool snapshotDatabase(const QString &source, const QString &target);

} // namespace tolvane::backup
