#include "storage/core/SqliteTableEngine.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"
#include "storage/core/FileRebuild.h"
#include "storage/core/TableOperations.h"
#include "storage/core/TableRepair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <exception>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace tolvane {

using inspection::TableState;

namespace {

// The connection of the run: the one handed over when it is open on the database of the data
// folder, else one of the engine's own for the length of the run.
class RunConnection
{
public:
    RunConnection(const QString &handedOver, const QString &dataFolder)
    {
        const QString file = storage::databaseFile(dataFolder);
        if (!handedOver.isEmpty() && QSqlDatabase::contains(handedOver)) {
            QSqlDatabase db = QSqlDatabase::database(handedOver, false);
            if (db.isOpen() && QFileInfo(db.databaseName()).absoluteFilePath() == file) {
                m_db = db;
                return;
            }
        }
        m_ownName = QStringLiteral("TolvaneTableEngine");
        if (Result<QSqlDatabase> opened = openDatabase(dataFolder, m_ownName))
            m_db = std::move(opened).value();
        else
            m_error = opened.failure().text();
    }
    ~RunConnection()
    {
        if (m_ownName.isEmpty())
            return;
        m_db = QSqlDatabase();
        closeDatabase(m_ownName);
    }
    RunConnection(const RunConnection &) = delete;
    RunConnection &operator=(const RunConnection &) = delete;

    QSqlDatabase &database() { return m_db; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_ownName;
    QString m_error;
};

TableCheckInfo::Kind stepFor(TableState state)
{
    switch (state) {
    case TableState::Missing:
        return TableCheckInfo::Create;
    case TableState::Corrupted:
        return TableCheckInfo::Corrupted;
    case TableState::Different:
        return TableCheckInfo::Modify;
    case TableState::IndexesDiffer:
        return TableCheckInfo::Redo;
    case TableState::Matches:
        break;
    }
    return TableCheckInfo::Verify;
}

QString describe(TableState state)
{
    switch (state) {
    case TableState::Missing:
        return QStringLiteral("is missing");
    case TableState::Corrupted:
        return QStringLiteral("is corrupted");
    case TableState::Different:
        return QStringLiteral("differs from its definition");
    case TableState::IndexesDiffer:
        return QStringLiteral("has indexes that differ from its definition");
    case TableState::Matches:
        break;
    }
    return {};
}

// What the start says after a restructure set rows aside: how many rows of which table, and
// the side table that holds them, so that nobody looks for them in vain.
QString keptRowsNotice(const KeptRows &kept)
{
    const bool one = kept.count == 1;
    return QStringLiteral("%1 of the table %2 did not meet its rules and %3 set aside in the "
                          "table %4.")
        .arg(one ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(kept.count), kept.table,
             one ? QStringLiteral("was") : QStringLiteral("were"), kept.sideTable);
}

// What the engine says it does for a change of the kind.
QString actionFor(TableCheckInfo::Kind kind)
{
    switch (kind) {
    case TableCheckInfo::Create:
        return QStringLiteral("Creating %1");
    case TableCheckInfo::Corrupted:
        return QStringLiteral("%1 is corrupted and will be repaired");
    case TableCheckInfo::Modify:
        return QStringLiteral("Restructuring %1");
    default:
        return QStringLiteral("Rebuilding the indexes of %1");
    }
}

// The same for the values of columns the program does not know (a newer version's), which a
// restructure takes off the table.
QString keptColumnsNotice(const operations::KeptColumns &kept)
{
    return QStringLiteral("The table %1 had columns this program does not know (%2): their "
                          "values in %3 rows were kept with the rows' keys in the table %4.")
        .arg(kept.table, kept.columns.join(QStringLiteral(", ")))
        .arg(kept.rows)
        .arg(kept.sideTable);
}

// True when another program holds a lock on the file that keeps even readers out: a read of
// the schema still finds it busy after one busy time-out. Asked on a read-only connection of
// its own, which can neither make nor change the file.
bool heldByAnotherProgram(const QString &file)
{
    sqlite3 *db = nullptr;
    bool busy = false;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, storage::BusyTimeoutMs);
        busy = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                            nullptr) == SQLITE_BUSY;
    }
    sqlite3_close(db);
    return busy;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void SqliteTableEngine::handOverSession(const QString &connectionName)
{
    m_connectionName = connectionName;
}

void SqliteTableEngine::useQuickCheckAhead(std::shared_ptr<QuickCheckAhead> check)
{
    m_quickCheckAhead = std::move(check);
}

void SqliteTableEngine::setRunOptions(const TableCheckOptions &options)
{
    m_options = options;
}

void SqliteTableEngine::addTable(const TableDefinition &definition)
{
    m_tables.append(definition);
}

QString SqliteTableEngine::lastError() const
{
    return m_lastError;
}

QStringList SqliteTableEngine::notices() const
{
    return m_notices;
}

void SqliteTableEngine::run()
{
    m_lastError.clear();
    m_notices.clear();
    m_backup.clear();
    m_lostPages.reset();
    m_pagesUnread.clear();
    m_keptAside.clear();
    m_settled = QList<bool>(m_tables.size(), false);
    m_pageCheck.reset();
    m_provisional.clear();
    m_schema.reset();

    // Finish is reported whatever ends the run: its end, a False answer or an exception from
    // the callback, which then goes on to the caller.
    std::exception_ptr failure;
    qint32 reached = 0;
    bool stopped = false;
    std::optional<RunConnection> connection;
    try {
        stopped = !report(TableCheckInfo::Start, 0, {},
                          QStringLiteral("Checking %1 tables").arg(m_tables.size()));
        stopped = stopped || !waitWhileInUse();
        const QFileInfo file(storage::databaseFile(m_options.dataFolder));
        // An empty file is a database that lost its content, not a new one: it is left as it
        // is for the person to decide.
        if (!stopped && file.exists() && file.size() == 0)
            noteProblem(QStringLiteral("The database file %1 is empty")
                            .arg(native(file.absoluteFilePath())));
        else if (!stopped)
            connection.emplace(m_connectionName, m_options.dataFolder);
        if (connection && !connection->database().isOpen())
            noteProblem(QStringLiteral("The database cannot be opened: ") + connection->error());
        bool again = connection && connection->database().isOpen() &&
                     writable(connection->database());
        if (again)
            finishOwedCleanUp(connection->database());
        while (again && !stopped) {
            again = false;
            for (qsizetype position = 0; !again && !stopped && position < m_tables.size();
                 ++position) {
                reached = qint32(position + 1);
                const Outcome outcome = checkTable(connection->database(), position);
                stopped = outcome == Outcome::Stopped;
                again = outcome == Outcome::LookAgain;
            }
            again = again || (!stopped && !keepsProvisionalMatches(connection->database()));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (connection && connection->database().isOpen())
        finishRun(connection->database(), stopped || failure);
    try {
        report(TableCheckInfo::Finish, reached, {},
               stopped || failure ? QStringLiteral("Table check stopped")
                                  : QStringLiteral("Table check finished"));
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool SqliteTableEngine::waitWhileInUse()
{
    const QString file = storage::databaseFile(m_options.dataFolder);
    if (!QFileInfo::exists(file))
        return true;
    // Each attempt waits one busy time-out; in between the progress window says why the start
    // waits and its Cancel stops it.
    const QString inUse = QStringLiteral("The database is in use by another program");
    while (heldByAnotherProgram(file)) {
        if (!report(TableCheckInfo::Verify, 0, {}, inUse)) {
            noteProblem(inUse);
            return false;
        }
    }
    return true;
}

bool SqliteTableEngine::writable(const QSqlDatabase &db)
{
    // A file of a newer write version is opened read-only; so is one without write permission.
    // Either way every save would fail later, each with a message about something else.
    const QString file = storage::databaseFile(m_options.dataFolder);
    QFile header(file);
    const QByteArray start = header.open(QIODevice::ReadOnly) ? header.read(20) : QByteArray();
    QString cause;
    if (start.size() == 20 && start.startsWith("SQLite format 3") && quint8(start[18]) > 2) {
        cause = QStringLiteral("it was written by a newer version of the program (write "
                               "version %1), which this one cannot write")
                    .arg(quint8(start[18]));
    } else {
        // The engine knows the file to be read-only once it has read it.
        QSqlQuery read(db);
        read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (sqlite3_db_readonly(storage::handleOf(db), "main") == 1)
            cause = QStringLiteral("it is read-only");
    }
    if (cause.isEmpty())
        return true;
    noteProblem(QStringLiteral("The database file %1 cannot be written: %2").arg(native(file), cause));
    return false;
}

void SqliteTableEngine::finishOwedCleanUp(QSqlDatabase &db)
{
    // The pages an interrupted repair cut loose go before anything else is written: while they
    // are in the file, a later repair could take their old rows for current ones. When the
    // rebuild cannot be done yet (another table is damaged), the repairs of this run take no
    // page that no tree leads to, and the file is rebuilt after them.
    if (!operations::cleanUpOwed(db) || !operations::rebuildDatabase(db))
        return;
    m_schema.reset();
    // The new file passed its check as it was made.
    m_pageCheck = inspection::PageCheck::FileAlreadyChecked;
}

bool SqliteTableEngine::keepsProvisionalMatches(const QSqlDatabase &db)
{
    if (m_provisional.isEmpty())
        return true;
    const QList<qsizetype> provisional = std::exchange(m_provisional, {});
    if (pageCheck(db) == inspection::PageCheck::FileAlreadyChecked)
        return true;
    for (const qsizetype position : provisional)
        m_settled[position] = false;
    return false;
}

inspection::PageCheck SqliteTableEngine::pageCheck(const QSqlDatabase &db)
{
    // One pass over the whole file finds damaged pages several times faster than a check of
    // each table; only when it finds a problem is each table checked, to name the damaged one.
    // The pass begun at the program's start counts when it passed on this very file; any
    // other outcome is checked again here, so that it says the same as a pass of the run's own.
    if (!m_pageCheck) {
        const std::shared_ptr<QuickCheckAhead> ahead = std::exchange(m_quickCheckAhead, nullptr);
        const bool whole =
            (ahead && ahead->passed(db.databaseName())) || inspection::passesQuickCheck(db);
        m_pageCheck =
            whole ? inspection::PageCheck::FileAlreadyChecked : inspection::PageCheck::PerTable;
    }
    return *m_pageCheck;
}

Result<> SqliteTableEngine::readSchema(const QSqlDatabase &db)
{
    if (m_schema)
        return {};
    Result<inspection::StoredSchema> read = inspection::StoredSchema::read(db);
    if (!read)
        return read.failure();
    m_schema = std::move(read).value();
    return {};
}

Result<TableState> SqliteTableEngine::inspect(const QSqlDatabase &db, const TableDefinition &table)
{
    if (const Result<> read = readSchema(db); !read)
        return read.failure();
    return inspection::inspectTable(db, *m_schema, table, pageCheck(db));
}

SqliteTableEngine::Looked SqliteTableEngine::look(const QSqlDatabase &db, qsizetype position)
{
    // While the quick check begun at the start goes on, a table whose columns and indexes
    // match is taken on trust and the run goes on to the next; whether the file's pages are
    // sound is settled once, at the end of the pass. Anything else waits for that check here,
    // so that no change is ever made to a file whose check has not passed.
    if (!m_pageCheck && m_quickCheckAhead && readSchema(db)) {
        const TableState state = inspection::inspectTable(
            db, *m_schema, m_tables[position], inspection::PageCheck::FileAlreadyChecked);
        if (state == TableState::Matches) {
            m_provisional << position;
            return {state, false};
        }
    }
    Result<TableState> inspected = inspect(db, m_tables[position]);
    const bool again = !keepsProvisionalMatches(db);
    return {std::move(inspected), again};
}

bool SqliteTableEngine::report(TableCheckInfo::Kind kind, qint32 current, const QString &table,
                               const QString &action)
{
    if (!m_options.progress)
        return true;
    TableCheckInfo info;
    info.kind = kind;
    info.total = qint32(qMax<qsizetype>(1, m_tables.size()));
    info.current = current;
    info.table = table;
    info.action = action;
    return m_options.progress(info);
}

SqliteTableEngine::Outcome SqliteTableEngine::checkTable(QSqlDatabase &db, qsizetype position)
{
    const TableDefinition &table = m_tables[position];
    const qint32 current = qint32(position + 1);
    if (!report(TableCheckInfo::Verify, current, table.fileName,
                QStringLiteral("Verifying %1").arg(table.fileName)))
        return Outcome::Stopped;

    // Each change is made at most once: a repaired table may still need restructuring and
    // its indexes rebuilding, but a change that did not bring the table into line is a failure.
    QList<TableCheckInfo::Kind> done;
    for (;;) {
        const Looked looked = look(db, position);
        if (looked.again)
            return Outcome::LookAgain;
        const Result<TableState> &inspected = looked.state;
        if (!inspected) {
            QString cause = QStringLiteral("The database cannot be read: ") +
                            inspected.failure().text();
            // SQLite names only the file it could not open; a folder that refuses the journal
            // is the usual cause and is said in words.
            if (!QFileInfo(m_options.dataFolder).isWritable())
                cause += QStringLiteral(" (the data folder %1 is read-only)")
                             .arg(QDir::toNativeSeparators(m_options.dataFolder));
            noteProblem(cause);
            m_settled[position] = true;
            return Outcome::Left;
        }
        const TableState state = *inspected;
        if (state == TableState::Matches) {
            m_settled[position] = true;
            return Outcome::Matches;
        }
        const TableCheckInfo::Kind kind = stepFor(state);
        if (done.contains(kind)) {
            noteProblem(table.fileName + u' ' + describe(state));
            m_settled[position] = true;
            return Outcome::Left;
        }
        done << kind;
        if (!report(kind, current, table.fileName, actionFor(kind).arg(table.fileName)))
            return Outcome::Stopped;
        const Result<> changed = change(db, kind, table);
        m_schema.reset();
        if (!changed) {
            noteProblem(table.fileName + u' ' + describe(state) + QStringLiteral(": ") +
                        changed.failure().text());
            m_settled[position] = true;
            return Outcome::Left;
        }
    }
}

Result<> SqliteTableEngine::change(QSqlDatabase &db, TableCheckInfo::Kind kind,
                                   const TableDefinition &table)
{
    switch (kind) {
    case TableCheckInfo::Create:
        return operations::createTable(db, table);
    case TableCheckInfo::Corrupted:
        return repair(db, table);
    case TableCheckInfo::Modify:
        return restructure(db, table);
    default:
        return operations::redoIndexes(db, table);
    }
}

Result<> SqliteTableEngine::takeBackup(QSqlDatabase &db)
{
    if (!m_backup.isEmpty())
        return {};
    const Result<QString> copy = operations::backupDatabase(
        db, QDir(m_options.dataFolder).filePath(QStringLiteral("backup")));
    if (!copy)
        return copy.failure().withMessage(QStringLiteral("no backup could be made: ") +
                                          copy.failure().text());
    m_backup = *copy;
    return {};
}

Result<> SqliteTableEngine::restructure(QSqlDatabase &db, const TableDefinition &table)
{
    if (const Result<> copied = takeBackup(db); !copied)
        return copied;
    const Result<operations::Restructure> done = operations::modifyTable(db, table);
    if (!done)
        return done.failure();
    if (done->keptRows.count > 0) {
        m_keptRows << done->keptRows;
        m_notices << keptRowsNotice(done->keptRows);
    }
    if (!done->keptColumns.columns.isEmpty())
        m_notices << keptColumnsNotice(done->keptColumns);
    return {};
}

QString SqliteTableEngine::backupShown() const
{
    return QFileInfo(m_options.dataFolder).fileName() + QStringLiteral("/backup/") +
           QFileInfo(m_backup).fileName();
}

Result<> SqliteTableEngine::repair(QSqlDatabase &db, const TableDefinition &table)
{
    if (const Result<> copied = takeBackup(db); !copied)
        return copied;
    // The pages are read before the first repair changes the file, so that every damaged
    // table is known when a page's rows could fit more than one of them.
    if (!m_lostPages) {
        const auto strays = operations::cleanUpOwed(db) ? salvage::LostPages::Strays::Refused
                                                        : salvage::LostPages::Strays::Taken;
        Result<salvage::LostPages> scanned = salvage::LostPages::scan(db, strays);
        if (scanned) {
            m_lostPages = std::move(scanned).value();
        } else {
            // Without the pages, a repair still saves the rows the table's tree leads to.
            m_lostPages.emplace();
            m_pagesUnread = scanned.failure().text();
        }
    }
    const Result<operations::Repair> repaired = operations::repairTable(db, table, *m_lostPages);
    if (!repaired)
        return repaired.failure();
    const operations::Repair &done = *repaired;

    QString notice = QStringLiteral("The table %1 was damaged and has been repaired: %2 rows "
                                    "were saved. Rows that stood on destroyed pages are lost. "
                                    "A copy of the damaged file is in %3.")
                         .arg(table.sqlName())
                         .arg(done.saved)
                         .arg(backupShown());
    if (done.keyTaken > 0)
        notice += QStringLiteral(" %1 rows found under keys that rows of the table hold with "
                                 "other values were kept aside in the table %2.")
                      .arg(done.keyTaken)
                      .arg(done.keptTable);
    if (done.strays > 0)
        notice += QStringLiteral(" %1 rows on pages that an earlier, unfinished repair may have "
                                 "left were kept aside in the table %2.")
                      .arg(done.strays)
                      .arg(done.keptTable);
    if (done.kept > 0) {
        notice += QStringLiteral(" %1 rows that could also belong to %2 were kept aside in the "
                                 "table %3.")
                      .arg(done.kept)
                      .arg(done.sharedWith.join(QStringLiteral(", ")), done.keptTable);
        for (const QString &other : done.sharedWith)
            m_keptAside[other.toLower()] << done.keptTable;
    }
    if (const QStringList aside = m_keptAside.value(table.sqlName().toLower()); !aside.isEmpty())
        notice += QStringLiteral(" Rows that could belong to it were kept aside in the table %1.")
                      .arg(aside.join(QStringLiteral(", ")));
    if (!m_pagesUnread.isEmpty())
        notice += QStringLiteral(" Only the rows the table still leads to could be saved: the "
                                 "file's pages could not be read (%1).")
                      .arg(m_pagesUnread);
    m_notices << notice;
    return {};
}

void SqliteTableEngine::mendFile(QSqlDatabase &db)
{
    const bool owed = operations::cleanUpOwed(db);
    if (!owed && (m_pageCheck != inspection::PageCheck::PerTable ||
                  inspection::passesQuickCheck(db)))
        return;
    const Result<> copied = takeBackup(db);
    QString problem = copied ? QString() : copied.failure().text();
    if (problem.isEmpty()) {
        if (const Result<> rebuilt = operations::rebuildDatabase(db); !rebuilt)
            problem = rebuilt.failure().text();
        else if (!inspection::passesQuickCheck(db))
            problem = QStringLiteral("it fails its check after it was rebuilt");
    }
    m_schema.reset();
    if (problem.isEmpty()) {
        // The clean-up a repair owed finishes that repair, of which the person has been told.
        if (!owed)
            m_notices << QStringLiteral("The database file's own records (of the keys handed "
                                        "out and of unused pages) were damaged and have been "
                                        "rebuilt; every table kept its rows. A copy of the "
                                        "damaged file is in %1.")
                             .arg(backupShown());
        return;
    }
    const QString damaged = m_backup.isEmpty()
                                ? QStringLiteral("The database file is damaged and could not be "
                                                 "mended: %1.")
                                      .arg(problem)
                                : QStringLiteral("The database file is damaged and could not be "
                                                 "mended: %1. A copy of it is in %2.")
                                      .arg(problem, backupShown());
    noteProblem(damaged);
    m_notices << damaged;
}

void SqliteTableEngine::finishRun(QSqlDatabase &db, bool stopped)
{
    // Tables the run did not reach (it was stopped) are looked at without being changed, as
    // are those it took on trust when the file's check then failed.
    keepsProvisionalMatches(db);
    for (qsizetype i = 0; i < m_tables.size(); ++i) {
        if (m_settled[i])
            continue;
        const Result<TableState> inspected = inspect(db, m_tables[i]);
        if (!inspected || *inspected != TableState::Matches)
            noteProblem(m_tables[i].fileName + u' ' +
                        (inspected ? describe(*inspected) : QString()));
    }
    // What no table's check sees is mended once every table matches.
    if (!stopped && m_lastError.isEmpty())
        mendFile(db);
}

void SqliteTableEngine::noteProblem(const QString &problem)
{
    if (m_lastError.contains(problem))
        return;
    if (!m_lastError.isEmpty())
        m_lastError += QStringLiteral("; ");
    m_lastError += problem;
}

} // namespace tolvane
