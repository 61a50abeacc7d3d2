#pragma once

#include "storage/core/FileIdentity.h"
#include "storage/core/ReadOnlyConnection.h"

#include <QString>
#include <optional>

namespace tolvane {

// A read-only connection of a thread's own to the database in the data folder, for reading
// while the main thread goes on with the program's start: the thread makes its tables for
// connection(). It can neither create nor change the file, and it is made, used and destroyed
// on one thread.
class ReadingConnection
{
public:
    explicit ReadingConnection(const QString &dataFolder);

    bool isOpen() const { return m_version >= 0; }
    // Only while isOpen().
    const storage::ReadOnlyConnection &connection() const { return *m_connection; }

    // Whether what was read through it is still what the database holds: the same file is at
    // the path (a repair may have put another in its place) and no other connection has
    // committed a change since it opened.
    bool unchangedSinceOpened() const;

private:
    qint64 dataVersion() const;

    QString m_path;
    qint64 m_version = -1;
    std::optional<FileIdentity> m_file;
    std::optional<storage::ReadOnlyConnection> m_connection;
};

} // namespace tolvane
