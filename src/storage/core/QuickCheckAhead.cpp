#include "storage/core/QuickCheckAhead.h"

#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace tolvane {

namespace {

// Runs on the checking thread, which begins before the application object exists and so
// touches no Qt object: the engine is asked through its own interface, on a read-only
// connection that waits for a writer as the program's own connections do.
bool checkFile(const std::string &path)
{
    sqlite3 *db = nullptr;
    bool whole = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, storage::BusyTimeoutMs);
        whole = inspection::checkReportsOk(db, "PRAGMA quick_check");
    }
    // A connection that failed to open still has its handle to free.
    sqlite3_close(db);
    return whole;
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
    m_result = std::async(std::launch::async, checkFile, QFile::encodeName(m_path).toStdString());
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
