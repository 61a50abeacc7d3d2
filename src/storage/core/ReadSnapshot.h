#pragma once

#include "storage/core/ReadOnlyConnection.h"
#include "storage/core/Result.h"

#include <memory>
#include <type_traits>

namespace tolvane {

// A read-only connection of its own to the database the program has open, for a report that
// counts its rows when it is asked for and reads them a page at a time long after: every read
// sees the database exactly as the first read saw it, or fails. Each read is one short read
// transaction, so that no read is held open while the report is: the write-ahead log of every
// program can restart meanwhile. A read after another program committed a change fails with
// DataError::Kind::Changed, and what was read before stays as it was read. Made, used and
// destroyed on one thread.
class ReadSnapshot
{
public:
    static Result<std::unique_ptr<ReadSnapshot>> take();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

    // Calls read with the connection (make its tables for it) inside one read transaction and
    // returns what it returns, a Result; the failure when the database has changed since the
    // first read, or the transaction could not be had.
    template <typename Read>
    auto read(Read &&read) const -> std::invoke_result_t<Read, const storage::ReadOnlyConnection &>
    {
        if (const Result<> begun = begin(); !begun)
            return begun.failure();
        auto result = read(m_connection);
        end();
        return result;
    }

private:
    explicit ReadSnapshot(storage::ReadOnlyConnection connection)
        : m_connection(std::move(connection))
    {
    }
    // Starts the read transaction and compares the database's change counter of this
    // connection with the one of the first read.
    Result<> begin() const;
    void end() const;

    storage::ReadOnlyConnection m_connection;
    mutable qint64 m_version = -1; // the change counter the first read saw
};

} // namespace tolvane
