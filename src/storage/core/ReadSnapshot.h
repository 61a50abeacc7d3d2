#pragma once

#include "storage/core/Database.h"
#include "storage/core/Result.h"

#include <QString>
#include <memory>

namespace tolvane {

// A read-only connection of its own to the database the program has open, holding one read
// transaction from the moment it is taken: what is read through it is the database as it was
// then, whatever this or other programs write meanwhile. A report that reads its rows a page
// at a time, long after it counted them, so still prints the rows it counted. Made, used and
// destroyed on one thread.
class ReadSnapshot
{
public:
    static Result<std::unique_ptr<ReadSnapshot>> take();
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

    // Calls read with every table on this thread reading through the snapshot, and returns
    // what it returns; afterwards the tables read as before.
    template <typename Read> auto read(Read &&read) const
    {
        const ConnectionOnThisThread through(m_name);
        return read();
    }

private:
    explicit ReadSnapshot(QString name) : m_name(std::move(name)) {}

    QString m_name;
};

} // namespace tolvane
