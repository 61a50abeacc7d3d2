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

Result<QSqlDatabase> storage::openConnection(const QString &file, const QString &name,
                                             const QString &options, const QString &shownFile)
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
        DataError::Kind::Database, {}, {}, QStringLiteral("%1: %2").arg(shownFile, failure)};
}

namespace {

// One of the connection's settings, and how the database answers when asked for it once set.
struct Setting
{
    const char *pragma;
    const char *value;
    const char *readBack;
};

// Sets the setting and reads back what it now is: a pragma the database cannot take (the
// write-ahead journal on a medium without shared memory, say) answers with the setting it kept,
// not with an error.
Result<> apply(const QSqlDatabase &db, const Setting &setting)
{
    const QLatin1StringView pragma(setting.pragma);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA %1=%2").arg(pragma, QLatin1StringView(setting.value))) ||
        !query.exec(QStringLiteral("PRAGMA %1").arg(pragma)) || !query.next())
        return statementError({}, query.lastError());
    const QString kept = query.value(0).toString();
    if (kept.compare(QLatin1StringView(setting.readBack), Qt::CaseInsensitive) == 0)
        return {};
    return DataError{DataError::Kind::Database,
                     {},
                     {},
                     QStringLiteral("the database keeps %1 at %2 instead of %3")
                         .arg(pragma, kept, QLatin1StringView(setting.value))};
}

// Whether the file holds a database at all: the table check reads any other file itself.
bool holdsDatabase(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
}

} // namespace

Result<QSqlDatabase> openDatabase(const QString &dataFolder, const QString &connectionName)
{
    const QString name =
        connectionName.isEmpty() ? QString::fromLatin1(storage::ConnectionName) : connectionName;
    if (QSqlDatabase::contains(name))
        closeDatabase(name);
    QDir().mkpath(dataFolder);
    const QString file = storage::databaseFile(dataFolder);
    Result<QSqlDatabase> db = storage::openConnection(file, name, {}, file);
    if (!db)
        return db;
    // A file that is no database refuses these, yet the connection stays: the table check then
    // reads the file, says that the database cannot be read and leaves the file as it is.
    if (!holdsDatabase(*db))
        return db;
    for (const Setting &setting :
         {Setting{"journal_mode", "WAL", "wal"}, Setting{"synchronous", "FULL", "2"},
          Setting{"foreign_keys", "OFF", "0"}}) {
        if (const Result<> set = apply(*db, setting); !set) {
            *db = QSqlDatabase();
            closeDatabase(name);
            return DataError{DataError::Kind::Database,
                             {},
                             {},
                             QStringLiteral("%1: %2").arg(file, set.failure().text())};
        }
    }
    return db;
}

QSqlDatabase database()
{
    return QSqlDatabase::database(QLatin1StringView(storage::ConnectionName), false);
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
