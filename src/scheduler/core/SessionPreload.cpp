/*
 * Reads the sessions on a second thread while the caller checks the tables. The constructor starts
 * readAhead, which opens its own connection, fills the lists and then blocks until m_checked is
 * set. take() sets it and waits for the result, so it must be called only after the check has
 * ended.
 */
#include "scheduler/core/SessionPreload.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SessionRows.h"
#include "storage/core/ReadingConnection.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace {

std::optional<ReadSessions> readAhead(const QString &dataFolder, int baseYear,
                                      std::future<void> checked,
                                      const std::function<void()> &rowsRead)
{
    const ReadingConnection connection(dataFolder);
    if (!connection.isOpen())
        return std::nullopt;
    ReadSessions read{{}, SessionLists(baseYear), 0};
    const Table sessions(tables::sched, connection.connection());
    const Result<int> notShown = readSessions(sessions, [&read](const TSchedItemRec &rec) {
        auto item = std::make_unique<TSchedItem>();
        item->AssignRec(rec);
        read.lists.Insert(item.get());
        // The lists hold raw pointers; moving the unique_ptr leaves the item at its address, so
        // they stay valid as the vector grows.
        read.items.push_back(std::move(item));
    });
    if (!notShown)
        return std::nullopt;
    read.notShown = *notShown;
    if (rowsRead)
        rowsRead();
    // Only once the check is over can it be told whether it (or anyone) changed the file.
    checked.wait();
    if (!connection.unchangedSinceOpened())
        return std::nullopt;
    return read;
}

} // namespace

SessionPreload::SessionPreload(const QString &dataFolder, std::function<void()> rowsRead)
{
    std::packaged_task<std::optional<ReadSessions>(QString, int, std::future<void>,
                                                   std::function<void()>)>
        task(readAhead);
    m_read = task.get_future();
    // The lists are made for the year the store is made in.
    m_thread = std::thread(std::move(task), dataFolder, clock::today().year(),
                           m_checked.get_future(), std::move(rowsRead));
}

SessionPreload::~SessionPreload()
{
    // Without this the thread would wait for the check for ever and join() would never return.
    // After take() the promise is already set, and setting it twice throws.
    if (!m_taken)
        m_checked.set_value();
    m_thread.join();
}

std::optional<ReadSessions> SessionPreload::take()
{
    if (m_taken)
        return std::nullopt;
    m_taken = true;
    m_checked.set_value();
    return m_read.get();
}

} // namespace tolvane::scheduler
