#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace tolvane::crash {

// Everything a database holds: for every table a hash of all its rows, every column, in key
// order. Two states are equal only when every value of every row is.
using Snapshot = QMap<QString, QByteArray>;

// The hashes of the named tables (every table when none is named) on an open connection.
Snapshot hashTables(sqlite3 *db, const QStringList &only = {});

// A folder after a kill: opened as a program's start opens it (which recovers the
// write-ahead log), checked, and hashed.
struct FolderState
{
    bool whole = false; // PRAGMA quick_check (or integrity_check) said "ok"
    Snapshot tables;
};

FolderState checkFolder(const QString &dataFolder, bool fullCheck);

} // namespace tolvane::crash
