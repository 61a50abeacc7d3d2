#include "storage/core/ReadingConnection.h"

#include "storage/core/Storage.h"

#include <QSqlQuery>

namespace tolvane {

ReadingConnection::ReadingConnection(const QString &dataFolder)
    : m_path(storage::databaseFile(dataFolder))
{
    // The file is identified before it is opened, so that a file put in its place meanwhile
    // is told apart however late that happens.
    m_file = FileIdentity::of(m_path);
    if (!m_file)
        return;
    Result<storage::ReadOnlyConnection> opened = storage::ReadOnlyConnection::open(m_path);
    if (!opened)
        return;
    m_connection.emplace(std::move(*opened));
    m_version = dataVersion();
}

qint64 ReadingConnection::dataVersion() const
{
    QSqlQuery version(m_connection->database());
    if (!version.exec(QStringLiteral("PRAGMA data_version")) || !version.next())
        return -1;
    return version.value(0).toLongLong();
}

bool ReadingConnection::unchangedSinceOpened() const
{
    return isOpen() && FileIdentity::of(m_path) == m_file && dataVersion() == m_version;
}

} // namespace tolvane
