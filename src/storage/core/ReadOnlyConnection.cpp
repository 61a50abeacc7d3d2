/*
 * Opens each connection under a fresh name and keeps only that name, by which database() and
 * handle() look the connection up at each call. A non-empty name means ownership: moving empties
 * the source, so the connection is closed once.
 */
#include "storage/core/ReadOnlyConnection.h"

#include "storage/core/Database.h"

#include <QUrl>
#include <atomic>
#include <utility>

namespace tolvane::storage {

Result<ReadOnlyConnection> ReadOnlyConnection::open(const QString &file, FileAccess access)
{
    static std::atomic<int> opened = 0;
    // Atomic, as threads may open connections at the same time; the first gets number 1, and a
    // failed open uses up its number too.
    const QString name = QStringLiteral("Tolvane read-only %1").arg(++opened);
    // The file's name goes in a URI, so that the engine can be told to take it as immutable.
    QUrl uri = QUrl::fromLocalFile(file);
    uri.setQuery(access == FileAccess::Immutable ? QStringLiteral("mode=ro&immutable=1")
                                                 : QStringLiteral("mode=ro"));
    const Result<QSqlDatabase> db =
        openConnection(uri.toString(QUrl::FullyEncoded), name,
                       QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;"), file);
    if (!db)
        return db.failure();
    return ReadOnlyConnection(name);
}

ReadOnlyConnection::ReadOnlyConnection(ReadOnlyConnection &&other) noexcept
    : m_name(std::exchange(other.m_name, QString()))
{
}

ReadOnlyConnection &ReadOnlyConnection::operator=(ReadOnlyConnection &&other) noexcept
{
    // Assigning to itself must not reach the close, which would end the connection still held.
    if (this != &other) {
        if (!m_name.isEmpty())
            closeDatabase(m_name);
        m_name = std::exchange(other.m_name, QString());
    }
    return *this;
}

ReadOnlyConnection::~ReadOnlyConnection()
{
    if (!m_name.isEmpty())
        closeDatabase(m_name);
}

QSqlDatabase ReadOnlyConnection::database() const
{
    // With false the look-up does not open a closed connection again.
    return QSqlDatabase::database(m_name, false);
}

sqlite3 *ReadOnlyConnection::handle() const
{
    return handleOf(database());
}

} // namespace tolvane::storage
