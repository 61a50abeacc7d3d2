#pragma once

#include "storage/core/Result.h"

#include <QString>
#include <optional>

namespace tolvane {

// A database file that exists with no bytes in it: its content was lost (a full disk, a copy
// cut off), and a new, empty centre must not take its place without the person's word.
struct EmptyDatabase
{
    QString file;         // the database file, absolute
    QString shownFile;    // as the person finds it from the installation folder: data/tolvane.db
    QString latestBackup; // the newest copy in data/backup, shown likewise; empty when none
};

// The empty database file of the data folder; none when the file is missing or holds bytes.
std::optional<EmptyDatabase> emptyDatabase(const QString &dataFolder);

// What the start asks before it makes a new database in place of the empty file.
QString emptyDatabaseQuestion(const EmptyDatabase &empty);

// Removes the empty file, so that the table check makes a new database.
Result<> removeEmptyDatabase(const EmptyDatabase &empty);

} // namespace tolvane
