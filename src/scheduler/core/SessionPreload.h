#pragma once

#include "scheduler/core/SessionLists.h"
#include "scheduler/core/TSchedItem.h"

#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace tolvane::scheduler {

// The sessions as read and listed, not yet in a store, with how many rows could not be read.
struct ReadSessions
{
    std::vector<std::unique_ptr<TSchedItem>> items;
    SessionLists lists;
    int notShown = 0;
};

// Reads and lists every session on a thread of its own while the start checks the tables, so
// that a large centre's start costs little more than the check. What it read is used only when
// nothing changed the database meanwhile (a repair or restructure by the check, another
// program's write, another file put in its place); otherwise the store is loaded as usual.
class SessionPreload
{
public:
    // `rowsRead`, when given, is called on the reading thread once every row is read, before
    // the thread waits for the check: what changes the tables from then on must still keep
    // what was read from being used.
    explicit SessionPreload(const QString &dataFolder, std::function<void()> rowsRead = {});
    // Waits for the reading thread, which stops at once when what it read was not taken.
    ~SessionPreload();
    SessionPreload(const SessionPreload &) = delete;
    SessionPreload &operator=(const SessionPreload &) = delete;

    // What was read, once the tables are checked; nullopt when it cannot be used (read
    // failed, or the database changed since), and always on a second call.
    std::optional<ReadSessions> take();

private:
    std::promise<void> m_checked;
    std::future<std::optional<ReadSessions>> m_read;
    std::thread m_thread;
    bool m_taken = false;
};

} // namespace tolvane::scheduler
