#include "storage/core/Database.h"

#include "storage/core/Storage.h"

#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace tolvane {

namespace {

// storage::CaseFoldFunction: the text with the case of every letter folded; NULL stays NULL.
void caseFold(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const void *text = sqlite3_value_text16(arguments[0]);
    const int bytes = sqlite3_value_bytes16(arguments[0]);
    const QString folded =
        QString(static_cast<const QChar *>(text), bytes / qsizetype(sizeof(QChar))).toCaseFolded();
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * qsizetype(sizeof(QChar))),
                          SQLITE_TRANSIENT);
}

thread_local QString threadConnection;

} // namespace

sqlite3 *storage::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (handle.typeName() != QLatin1StringView("sqlite3*"))
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool storage::addTextFunctions(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    return connection &&
           sqlite3_create_function_v2(connection, storage::CaseFoldFunction, 1,
                                      SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, caseFold,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

namespace {

// A connection of the given options on the file, with the suite's text functions. A half-set-up
// connection is closed and removed, so that a failed open leaves nothing behind under its name.
Result<QSqlDatabase> openConnection(const QString &file, const QString &name,
                                    const QString &options)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(
        QStringLiteral("%1QSQLITE_BUSY_TIMEOUT=%2").arg(options).arg(storage::BusyTimeoutMs));
    QString failure;
    if (!db.open())
        failure = db.lastError().text();
    else if (!storage::addTextFunctions(db))
        failure = QStringLiteral("The database's text functions cannot be added");
    if (failure.isEmpty())
        return db;
    db = QSqlDatabase();
    closeDatabase(name);
    return DataError{
        DataError::Kind::Database, {}, {}, QStringLiteral("%1: %2").arg(file, failure)};
}

} // namespace

Result<QSqlDatabase> openDatabase(const QString &dataFolder, const QString &connectionName)
{
    const QString name =
        connectionName.isEmpty() ? QString::fromLatin1(storage::ConnectionName) : connectionName;
    if (QSqlDatabase::contains(name))
        closeDatabase(name);
    QDir().mkpath(dataFolder);
    Result<QSqlDatabase> db = openConnection(storage::databaseFile(dataFolder), name, {});
    if (!db)
        return db;
    // A file that is no database refuses these, yet the connection stays: the table check then
    // reads the file, says that the database cannot be read and leaves the file as it is.
    QSqlQuery pragma(*db);
    for (const char *statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=OFF"})
        pragma.exec(QLatin1StringView(statement));
    return db;
}

Result<QSqlDatabase> openReadOnlyDatabase(const QString &file, const QString &connectionName)
{
    return openConnection(file, connectionName, QStringLiteral("QSQLITE_OPEN_READONLY;"));
}

QSqlDatabase database()
{
    if (!threadConnection.isEmpty())
        return QSqlDatabase::database(threadConnection, false);
    return QSqlDatabase::database(QLatin1StringView(storage::ConnectionName), false);
}

void useConnectionOnThisThread(const QString &connectionName)
{
    threadConnection = connectionName;
}

QString connectionOnThisThread()
{
    return threadConnection;
}

ConnectionOnThisThread::ConnectionOnThisThread(const QString &connectionName)
    : m_previous(connectionOnThisThread())
{
    useConnectionOnThisThread(connectionName);
}

ConnectionOnThisThread::~ConnectionOnThisThread()
{
    useConnectionOnThisThread(m_previous);
}

void closeDatabase(const QString &connectionName)
{
    const QString name =
        connectionName.isEmpty() ? QString::fromLatin1(storage::ConnectionName) : connectionName;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace tolvane
