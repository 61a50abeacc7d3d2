#include "storage/core/ReadingConnection.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sys/stat.h>

namespace tolvane {

namespace {

// The file's identity, to tell a file put in its place from the one opened.
bool identify(const QString &path, dev_t &device, ino_t &inode)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    device = status.st_dev;
    inode = status.st_ino;
    return true;
}

} // namespace

ReadingConnection::ReadingConnection(const QString &dataFolder)
    : m_name(QStringLiteral("Tolvane reading %1").arg(quintptr(this), 0, 16)),
      m_path(QDir(dataFolder).filePath(QLatin1StringView(storage::DatabaseFileName)))
{
    // The file is identified before it is opened, so that a file put in its place meanwhile
    // is told apart however late that happens.
    if (!identify(m_path, m_device, m_inode))
        return;
    if (!openReadOnlyDatabase(m_path, m_name))
        return;
    useConnectionOnThisThread(m_name);
    m_version = dataVersion();
}

ReadingConnection::~ReadingConnection()
{
    useConnectionOnThisThread(QString());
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
    dev_t device = 0;
    ino_t inode = 0;
    return isOpen() && identify(m_path, device, inode) && device == m_device &&
           inode == m_inode && dataVersion() == m_version;
}

} // namespace tolvane
