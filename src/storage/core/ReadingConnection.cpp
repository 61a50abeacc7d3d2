#include "storage/core/ReadingConnection.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace tolvane {

ReadingConnection::ReadingConnection(const QString &dataFolder)
    : m_name(QStringLiteral("Tolvane reading %1").arg(quintptr(this), 0, 16)),
      m_path(storage::databaseFile(dataFolder))
{
    // The file is identified before it is opened, so that a file put in its place meanwhile
    // is told apart however late that happens.
    m_file = FileIdentity::of(m_path);
    if (!m_file)
        return;
    if (!openReadOnlyDatabase(m_path, m_name))
        return;
    m_through.emplace(m_name);
    m_version = dataVersion();
}

ReadingConnection::~ReadingConnection()
{
    m_through.reset();
    closeDatabase(m_name);
}

qint64 ReadingConnection::dataVersion() const
{
    QSqlQuery version(QSqlDatabase::database(m_name, false));
    if (!version.exec(QStringLiteral("PRAGMA data_version")) || !version.next())
        return -1;
    return version.value(0).toLongLong();
}

bool ReadingConnection::unchangedSinceOpened() const
{
    return isOpen() && FileIdentity::of(m_path) == m_file && dataVersion() == m_version;
}

} // namespace tolvane
