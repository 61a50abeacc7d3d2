#include "storage/core/QuickCheckAhead.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane {

namespace {

// Runs on the checking thread: the connection is made, used and removed there.
bool checkFile(const QString &path, const QString &connectionName)
{
    bool whole = false;
    if (const Result<QSqlDatabase> db = openReadOnlyDatabase(path, connectionName))
        whole = inspection::passesQuickCheck(*db);
    closeDatabase(connectionName);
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
    m_file = FileIdentity::of(m_path);
    if (!m_file)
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
    return whole && QFileInfo(file).absoluteFilePath() == m_path &&
           FileIdentity::of(m_path) == m_file;
}

} // namespace tolvane
