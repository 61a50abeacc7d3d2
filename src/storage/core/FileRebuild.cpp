#include "storage/core/FileRebuild.h"

#include "storage/core/Database.h"
#include "storage/core/SqlSteps.h"
#include "storage/core/Storage.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace tolvane::operations {

namespace {

using steps::execute;

DataError rebuildFailed(const QString &why)
{
    return {DataError::Kind::Database, {}, {},
            QStringLiteral("the file could not be rebuilt: ") + why};
}

// One object of the schema, as the file states it.
struct SchemaEntry
{
    QString type;
    QString name;
    QString table; // the table an index belongs to
    QString sql;
};

Result<QList<SchemaEntry>> schemaOf(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Tables first, in the order they were made, then what is made on them.
    if (!query.exec(QStringLiteral(
            "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
            "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type <> 'table', rowid")))
        return rebuildFailed(query.lastError().text());
    QList<SchemaEntry> entries;
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString()});
    return entries;
}

QString pragmaValue(const QSqlDatabase &db, const char *pragma)
{
    QSqlQuery query(db);
    return query.exec(QLatin1StringView(pragma)) && query.next() ? query.value(0).toString()
                                                                  : QString();
}

// The columns a copy names: the row number too when no column holds it, so that every row
// keeps the number it had.
QString copiedColumns(QSqlDatabase &rebuilt, const SchemaEntry &table)
{
    QSqlQuery info(rebuilt);
    info.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(storage::quote(table.name)));
    QStringList columns;
    int keys = 0;
    bool integerKey = false;
    while (info.next()) {
        columns << storage::quote(info.value(1).toString());
        if (info.value(5).toInt() > 0) {
            ++keys;
            integerKey = info.value(2).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        }
    }
    if (!(keys == 1 && integerKey) && !table.sql.contains(u"WITHOUT ROWID", Qt::CaseInsensitive))
        columns.prepend(QStringLiteral("rowid"));
    return columns.join(QStringLiteral(", "));
}

// The key counters the old file kept, as far as they can still be read. They are read before
// the new file's transaction begins: a read that meets a destroyed page spoils the transaction
// it is part of.
QList<std::pair<QString, qint64>> oldSequences(const QSqlDatabase &rebuilt)
{
    QList<std::pair<QString, qint64>> sequences;
    QSqlQuery old(rebuilt);
    old.setForwardOnly(true);
    if (old.exec(QStringLiteral("SELECT name, seq FROM old.sqlite_sequence"))) {
        while (old.next())
            sequences.append({old.value(0).toString(), old.value(1).toLongLong()});
    }
    return sequences;
}

// The key counters as high as the old file kept them; the copy itself has raised each to the
// table's highest key.
void keepOldSequences(QSqlDatabase &rebuilt, const QList<std::pair<QString, qint64>> &sequences)
{
    for (const auto &[name, seq] : sequences) {
        QSqlQuery exists(rebuilt);
        exists.prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' "
                                      "AND name = ?"));
        exists.addBindValue(name);
        if (exists.exec() && exists.next())
            static_cast<void>(steps::keepSequenceAtLeast(rebuilt, name, seq));
    }
}

// The new file, closed and removed when the rebuild is over, whatever its end.
class RebuiltFile
{
public:
    explicit RebuiltFile(const QString &path) : m_path(path)
    {
        removeFiles();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(storage::BusyTimeoutMs));
        if (!db.open())
            m_error = db.lastError().text();
    }
    ~RebuiltFile()
    {
        QSqlDatabase::database(QLatin1StringView(Connection), false).close();
        QSqlDatabase::removeDatabase(QLatin1StringView(Connection));
        removeFiles();
    }
    RebuiltFile(const RebuiltFile &) = delete;
    RebuiltFile &operator=(const RebuiltFile &) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(QLatin1StringView(Connection), false); }
    QString error() const { return m_error; }

private:
    static constexpr const char *Connection = "TolvaneRebuild";
    void removeFiles()
    {
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral("-journal"));
    }
    QString m_path;
    QString m_error;
};

// Writes every table and index into the new file: the rows read from the old file (attached
// as "old"), those of the filled table from `fill`.
Result<> writeTables(QSqlDatabase &rebuilt, const QList<SchemaEntry> &schema,
                     const QString &filledTable, const FillTable &fill)
{
    const QList<std::pair<QString, qint64>> sequences = oldSequences(rebuilt);
    steps::Transaction transaction(rebuilt);
    if (!transaction.beginError().isEmpty())
        return rebuildFailed(transaction.beginError());
    for (const SchemaEntry &entry : schema) {
        if (entry.type != u"table")
            continue;
        if (const QString error = execute(rebuilt, entry.sql); !error.isEmpty())
            return rebuildFailed(error);
        if (entry.name.compare(filledTable, Qt::CaseInsensitive) == 0)
            continue;
        const QString columns = copiedColumns(rebuilt, entry);
        const QString error = execute(
            rebuilt, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM old.%1")
                         .arg(storage::quote(entry.name), columns));
        if (!error.isEmpty())
            return rebuildFailed(QStringLiteral("the table %1 cannot be read: %2")
                                     .arg(entry.name, error));
    }
    keepOldSequences(rebuilt, sequences);
    if (fill) {
        if (const Result<> filled = fill(rebuilt); !filled)
            return filled;
    }
    // The filled table's indexes are made again by the table check, once its rows are known
    // to keep their rules.
    for (const SchemaEntry &entry : schema) {
        if (entry.type == u"table" || entry.table.compare(filledTable, Qt::CaseInsensitive) == 0)
            continue;
        if (const QString error = execute(rebuilt, entry.sql); !error.isEmpty())
            return rebuildFailed(error);
    }
    if (const QString error = transaction.commit(); !error.isEmpty())
        return rebuildFailed(error);
    return {};
}

// Copies the new file over the old one's pages, in one write of the old file's connection.
Result<> putInPlace(QSqlDatabase &db, const QSqlDatabase &rebuilt)
{
    sqlite3 *target = storage::handleOf(db);
    sqlite3_backup *copy =
        sqlite3_backup_init(target, "main", storage::handleOf(rebuilt), "main");
    if (!copy)
        return rebuildFailed(QString::fromUtf8(sqlite3_errmsg(target)));
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return rebuildFailed(QString::fromUtf8(sqlite3_errmsg(target)));
    return {};
}

} // namespace

Result<> rebuildDatabase(QSqlDatabase &db, const QString &filledTable, const FillTable &fill)
{
    const Result<QList<SchemaEntry>> schema = schemaOf(db);
    if (!schema)
        return schema.failure();
    const QString file = db.databaseName();
    RebuiltFile fresh(file + QStringLiteral(".rebuild"));
    if (!fresh.error().isEmpty())
        return rebuildFailed(fresh.error());
    QSqlDatabase rebuilt = fresh.database();
    // The same page size as the old file, which a copy into a file of write-ahead logging
    // needs; nothing to journal in a file nobody else knows of until it is whole.
    for (const QString &setting :
         {QStringLiteral("PRAGMA page_size = %1").arg(pragmaValue(db, "PRAGMA page_size")),
          QStringLiteral("PRAGMA auto_vacuum = %1").arg(pragmaValue(db, "PRAGMA auto_vacuum")),
          QStringLiteral("PRAGMA journal_mode = OFF"), QStringLiteral("PRAGMA synchronous = OFF")}) {
        if (const QString error = execute(rebuilt, setting); !error.isEmpty())
            return rebuildFailed(error);
    }
    QSqlQuery attach(rebuilt);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS old"));
    attach.addBindValue(file);
    if (!attach.exec())
        return rebuildFailed(attach.lastError().text());
    const Result<> written = writeTables(rebuilt, *schema, filledTable, fill);
    execute(rebuilt, QStringLiteral("DETACH DATABASE old"));
    if (!written)
        return written;
    if (pragmaValue(rebuilt, "PRAGMA main.quick_check") != u"ok")
        return rebuildFailed(QStringLiteral("the new file does not pass its check"));
    return putInPlace(db, rebuilt);
}

} // namespace tolvane::operations
