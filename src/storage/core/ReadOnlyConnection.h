#pragma once

#include "storage/core/Result.h"

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace tolvane::storage {

// How a read-only connection takes the file. A file on a read-only medium whose write-ahead
// index is missing can be opened only as immutable, which is safe there: nothing can write it.
enum class FileAccess
{
    Shared,
    Immutable,
};

// A read-only connection of its own to a database file, under a name no other connection has:
// it can neither create nor change the file, waits for another program's write as the
// program's own connection does, and has the suite's text functions. It belongs to the thread
// that opened it (which may be one that runs before the application object is made) and is
// closed when the handle goes. Tables read through it when they are made for it.
class ReadOnlyConnection
{
public:
    // The failure carries the database's words; no connection stays behind.
    static Result<ReadOnlyConnection> open(const QString &file,
                                           FileAccess access = FileAccess::Shared);
    ReadOnlyConnection(ReadOnlyConnection &&other) noexcept;
    ReadOnlyConnection &operator=(ReadOnlyConnection &&other) noexcept;
    ~ReadOnlyConnection();
    ReadOnlyConnection(const ReadOnlyConnection &) = delete;
    ReadOnlyConnection &operator=(const ReadOnlyConnection &) = delete;

    const QString &name() const { return m_name; }
    QSqlDatabase database() const;
    // The engine's own handle, for what only its own interface does (a page copy, a check).
    sqlite3 *handle() const;

private:
    explicit ReadOnlyConnection(QString name) : m_name(std::move(name)) {}

    QString m_name; // empty once moved from
};

} // namespace tolvane::storage
