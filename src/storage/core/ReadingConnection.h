#pragma once

#include "storage/core/Database.h"
#include "storage/core/FileIdentity.h"

#include <QString>
#include <optional>

namespace tolvane {

// A read-only connection of a thread's own to the database in the data folder, for reading
// while the main thread goes on with the program's start. While it lives, the tables read on
// its thread read through it. It can neither create nor change the file, and it is made, used
// and destroyed on one thread.
class ReadingConnection
{
public:
    explicit ReadingConnection(const QString &dataFolder);
    ~ReadingConnection();
    ReadingConnection(const ReadingConnection &) = delete;
    ReadingConnection &operator=(const ReadingConnection &) = delete;

    bool isOpen() const { return m_version >= 0; }

    // Whether what was read through it is still what the database holds: the same file is at
    // the path (a repair may have put another in its place) and no other connection has
    // committed a change since it opened.
    bool unchangedSinceOpened() const;

private:
    qint64 dataVersion() const;

    QString m_name;
    QString m_path;
    qint64 m_version = -1;
    std::optional<FileIdentity> m_file;
    std::optional<ConnectionOnThisThread> m_through;
};

} // namespace tolvane
