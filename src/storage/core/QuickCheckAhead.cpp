#include "storage/core/QuickCheckAhead.h"

#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <sys/stat.h>

namespace tolvane {

namespace {

// The file's identity, to tell a file put in its place from the one checked.
bool identify(const QString &path, dev_t &device, ino_t &inode)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    device = status.st_dev;
    inode = status.st_ino;
    return true;
}

// Runs on the checking thread: the connection is made, used and removed there.
bool checkFile(const QString &path, const QString &connectionName)
{
    bool whole = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        whole = db.open() && inspection::passesQuickCheck(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return whole;
}

} // namespace

QuickCheckAhead::QuickCheckAhead(const QString &dataFolder)
    : m_path(QFileInfo(QDir(dataFolder).filePath(QLatin1StringView(storage::DatabaseFileName)))
                 .absoluteFilePath())
{
    // The file is identified before it is opened, so that a file put in its place meanwhile
    // is told apart however late that happens. A file that is not there yet is not checked:
    // opening it read-only could not make it.
    if (!identify(m_path, m_device, m_inode))
        return;
    m_result = std::async(std::launch::async, checkFile, m_path,
                          QStringLiteral("Tolvane quick check %1").arg(quintptr(this), 0, 16));
}

QuickCheckAhead::~QuickCheckAhead()
{
    if (m_result.valid())
        m_result.wait();
}

bool QuickCheckAhead::passed(const QString &file)
{
    if (m_asked || !m_result.valid())
        return false;
    m_asked = true;
    const bool whole = m_result.get();
    dev_t device = 0;
    ino_t inode = 0;
    return whole && QFileInfo(file).absoluteFilePath() == m_path &&
           identify(m_path, device, inode) && device == m_device && inode == m_inode;
}

} // namespace tolvane
