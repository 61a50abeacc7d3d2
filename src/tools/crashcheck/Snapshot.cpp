#include "tools/crashcheck/Snapshot.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QCryptographicHash>
#include <QHash>
#include <memory>
#include <sqlite3.h>

namespace tolvane::crash {

namespace {

const QString SnapshotConnection = QStringLiteral("crashcheck-snapshot");

struct Finalize
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    return Statement(statement);
}

QStringList tableNames(sqlite3 *db)
{
    QStringList names;
    // sqlite_sequence counts too: a torn unit could leave a key counter moved on.
    const Statement query = prepare(db, QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                       "type = 'table' AND name NOT LIKE "
                                                       "'sqlite\\_stat%' ESCAPE '\\' "
                                                       "ORDER BY name"));
    while (query && sqlite3_step(query.get()) == SQLITE_ROW)
        names << QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(query.get(), 0)));
    return names;
}

// A transaction code is drawn at random, so two runs of one unit never write the same one:
// such a column goes in as the rank of its value's first appearance in the table, which keeps
// which rows share a code and that every row has one.
bool drawnAtRandom(const char *column)
{
    return QByteArrayView(column).endsWith("RandomCode");
}

void addRank(QCryptographicHash &hash, sqlite3_stmt *row, int column,
             QHash<QByteArray, qint64> &ranks)
{
    const QByteArray code(reinterpret_cast<const char *>(sqlite3_column_text(row, column)),
                          sqlite3_column_bytes(row, column));
    auto found = ranks.constFind(code);
    if (found == ranks.cend())
        found = ranks.insert(code, ranks.size());
    const qint64 rank = *found;
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&rank), sizeof rank));
}

// Each value goes in with its type and length, so that no two different rows feed the same
// bytes.
void addValue(QCryptographicHash &hash, sqlite3_stmt *row, int column)
{
    const int type = sqlite3_column_type(row, column);
    const char tag = char(type);
    hash.addData(QByteArrayView(&tag, 1));
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, column);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&value), sizeof value));
    } else if (type == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(row, column);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&value), sizeof value));
    } else if (type != SQLITE_NULL) {
        const void *bytes = type == SQLITE_TEXT
                                ? static_cast<const void *>(sqlite3_column_text(row, column))
                                : sqlite3_column_blob(row, column);
        const qint64 length = sqlite3_column_bytes(row, column);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&length), sizeof length));
        hash.addData(QByteArrayView(static_cast<const char *>(bytes), length));
    }
}

QByteArray tableHash(sqlite3 *db, const QString &table)
{
    const QString name = storage::quote(table);
    // Every table here has row ids; one without would be read in the order of all its columns.
    Statement rows =
        prepare(db, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(name));
    if (!rows)
        rows = prepare(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(name));
    if (!rows)
        return QByteArrayLiteral("unreadable");
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const int columns = sqlite3_column_count(rows.get());
    QList<bool> random;
    for (int column = 0; column < columns; ++column)
        random << drawnAtRandom(sqlite3_column_name(rows.get(), column));
    QHash<QByteArray, qint64> ranks;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            if (random[column] && sqlite3_column_type(rows.get(), column) != SQLITE_NULL)
                addRank(hash, rows.get(), column, ranks);
            else
                addValue(hash, rows.get(), column);
        }
    }
    return step == SQLITE_DONE ? hash.result().toHex() : QByteArrayLiteral("unreadable");
}

} // namespace

Snapshot hashTables(sqlite3 *db, const QStringList &only)
{
    Snapshot snapshot;
    for (const QString &table : only.isEmpty() ? tableNames(db) : only)
        snapshot.insert(table, tableHash(db, table));
    return snapshot;
}

FolderState checkFolder(const QString &dataFolder, bool fullCheck)
{
    FolderState state;
    {
        const Result<QSqlDatabase> opened = openDatabase(dataFolder, SnapshotConnection);
        if (sqlite3 *handle = opened ? storage::handleOf(*opened) : nullptr) {
            state.whole = inspection::checkReportsOk(handle, fullCheck ? "PRAGMA integrity_check"
                                                                       : "PRAGMA quick_check");
            state.tables = hashTables(handle);
        }
    }
    closeDatabase(SnapshotConnection);
    return state;
}

} // namespace tolvane::crash
