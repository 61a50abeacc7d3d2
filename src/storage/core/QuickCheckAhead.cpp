#include "storage/core/QuickCheckAhead.h"

#include "storage/core/ReadOnlyConnection.h"
#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QFileInfo>

namespace tolvane {

namespace {

// Runs on the checking thread, which begins before the application object exists: the
// connection is the thread's own, and the engine is asked through its own interface.
bool checkFile(const QString &path)
{
    const Result<storage::ReadOnlyConnection> connection = storage::ReadOnlyConnection::open(path);
    return connection && inspection::checkReportsOk(connection->handle(), "PRAGMA quick_check");
}

} // namespace

QuickCheckAhead::QuickCheckAhead(const QString &dataFolder)
    : m_path(storage::databaseFile(dataFolder))
{
    // The file is identified before it is opened, so that a file put in its place meanwhile
    // is told apart however late that happens. A file that is not there yet is not checked:
    // opening it read-only could not make it.
    m_file = FileIdentity::of(m_path);
    if (!m_file)
        return;
    m_result = std::async(std::launch::async, checkFile, m_path);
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
