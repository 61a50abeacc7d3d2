#include "storage/core/TableOperations.h"

#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace tolvane::operations {

using inspection::StoredTable;

namespace {

// A transaction that is rolled back unless it was committed, so that a failed change leaves
// nothing of itself in the file.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase &db) : m_db(db), m_open(db.transaction()) {}
    ~Transaction()
    {
        if (m_open)
            m_db.rollback();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    QString beginError() const { return m_open ? QString() : m_db.lastError().text(); }
    QString commit()
    {
        m_open = false;
        return m_db.commit() ? QString() : m_db.lastError().text();
    }

private:
    QSqlDatabase &m_db;
    bool m_open;
};

QString execute(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return query.exec(statement) ? QString() : query.lastError().text();
}

QStringList columnsOf(const QSqlDatabase &db, const QString &tableName)
{
    QSqlQuery query(db);
    QStringList columns;
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(storage::quote(tableName)))) {
        while (query.next())
            columns << query.value(1).toString();
    }
    return columns;
}

QStringList quoted(const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << storage::quote(name);
    return result;
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// The last key handed out for the table; 0 when the file keeps none.
qint64 sequenceOf(const QSqlDatabase &db, const QString &tableName)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :name COLLATE NOCASE"));
    query.bindValue(QStringLiteral(":name"), tableName);
    if (query.exec() && query.next())
        return query.value(0).toLongLong();
    return 0;
}

// Raises the key counter of the table to at least `sequence`, so that no key that a row ever
// had is handed out again.
QString keepSequenceAtLeast(QSqlDatabase &db, const QString &tableName, qint64 sequence)
{
    if (sequence <= sequenceOf(db, tableName))
        return {};
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = :seq WHERE name = :name")))
        return query.lastError().text();
    query.bindValue(QStringLiteral(":seq"), sequence);
    query.bindValue(QStringLiteral(":name"), tableName);
    if (!query.exec())
        return query.lastError().text();
    if (query.numRowsAffected() > 0)
        return {};
    if (!query.prepare(
            QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:name, :seq)")))
        return query.lastError().text();
    query.bindValue(QStringLiteral(":name"), tableName);
    query.bindValue(QStringLiteral(":seq"), sequence);
    return query.exec() ? QString() : query.lastError().text();
}

QString createIndexes(QSqlDatabase &db, const TableDefinition &table)
{
    qsizetype statement = 0;
    const QStringList statements = storage::createIndexSql(table);
    for (const IndexDefinition &index : table.indexes) {
        if (index.isPrimary())
            continue;
        // Index names are global in the file: one of this name left on another table would
        // block the new one.
        QString error = execute(db, QStringLiteral("DROP INDEX IF EXISTS %1")
                                        .arg(storage::quote(storage::indexName(table, index))));
        if (error.isEmpty())
            error = execute(db, statements[statement]);
        if (!error.isEmpty())
            return error;
        ++statement;
    }
    return {};
}

QString freeTableName(const QSqlDatabase &db, const QString &base)
{
    QString name = base;
    const auto taken = [&db](const QString &candidate) {
        const Result<StoredTable> stored = inspection::storedTable(db, candidate);
        return stored && !stored->name.isEmpty();
    };
    for (int n = 2; taken(name); ++n)
        name = base + u'_' + QString::number(n);
    return name;
}

// Copies the rows of `source` into the table of the definition, keeping aside the rows that
// cannot be stored there. Returns the highest key seen.
struct CopyResult
{
    QString error;
    qint64 highestKey = 0;
    KeptRows kept;
};

CopyResult copyRows(QSqlDatabase &db, const TableDefinition &table, const QString &source)
{
    CopyResult result;
    const QStringList oldColumns = columnsOf(db, source);
    QStringList targets;
    QStringList sources;
    for (const FieldDefinition &field : table.fields) {
        for (const QString &column : oldColumns) {
            if (column.compare(field.name, Qt::CaseInsensitive) == 0) {
                targets << field.name;
                sources << storage::quote(column);
                break;
            }
        }
    }
    // A row keeps its key: from the column of the key's name, else the row number it had.
    const QString keyName = table.fields.first().name;
    if (!targets.contains(keyName)) {
        targets.prepend(keyName);
        sources.prepend(QStringLiteral("rowid"));
    }
    const qsizetype keyColumn = targets.indexOf(keyName);

    QSqlQuery select(db);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT %1, rowid FROM %2 ORDER BY rowid")
                         .arg(sources.join(QStringLiteral(", ")), storage::quote(source)))) {
        result.error = select.lastError().text();
        return result;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(storage::quote(table.sqlName()),
                            quoted(targets).join(QStringLiteral(", ")),
                            placeholders(targets.size())));
    QString asideName;
    QSqlQuery aside(db);
    while (select.next()) {
        for (qsizetype i = 0; i < targets.size(); ++i)
            insert.bindValue(int(i), select.value(int(i)));
        result.highestKey = qMax(result.highestKey, select.value(int(keyColumn)).toLongLong());
        if (insert.exec())
            continue;
        if (asideName.isEmpty()) {
            asideName = freeTableName(
                db, table.sqlName() + QStringLiteral("__kept_") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
            result.error = execute(db, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 "
                                                      "WHERE 0")
                                           .arg(storage::quote(asideName), storage::quote(source)));
            if (!result.error.isEmpty())
                return result;
            aside.prepare(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE rowid = ?")
                              .arg(storage::quote(asideName), storage::quote(source)));
        }
        aside.bindValue(0, select.value(int(targets.size())));
        if (!aside.exec()) {
            result.error = aside.lastError().text();
            return result;
        }
        result.kept = {table.sqlName(), asideName, result.kept.count + 1};
    }
    if (select.lastError().isValid())
        result.error = select.lastError().text();
    return result;
}

// Probing row by row between the two readable ends stops after this many row numbers, so that
// a damaged row number far out cannot keep the repair going for ever.
constexpr qint64 MaximumProbes = 1000000;

// The rows of a damaged table that can still be read, by row number. Reading stops at the
// first damaged page, and SQLite refuses every write of a transaction in which a read met a
// damaged page, so the rows are read outside any transaction before anything is written.
class Salvage
{
public:
    Salvage(QSqlDatabase &db, const QString &damaged, const QStringList &columns)
        : m_select(db), m_columns(quoted(columns).join(QStringLiteral(", "))),
          m_damaged(storage::quote(damaged)), m_columnCount(int(columns.size()))
    {
        m_select.setForwardOnly(true);
    }

    // Reads the rows in order from one end until the first unreadable page; returns whether
    // the whole table could be read, and the last row number read.
    bool scan(bool descending, qint64 *lastRow)
    {
        if (!m_select.exec(
                QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED ORDER BY rowid %3")
                    .arg(m_columns, m_damaged, descending ? QStringLiteral("DESC") : QString())))
            return false;
        while (m_select.next()) {
            *lastRow = m_select.value(0).toLongLong();
            keep();
        }
        const bool whole = !m_select.lastError().isValid();
        m_select.finish();
        return whole;
    }

    // Looks each row number up on its own: a look-up passes only the pages on its own path,
    // so the rows of undamaged pages between the two readable ends are found.
    void probe(qint64 first, qint64 last)
    {
        m_select.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED WHERE rowid = ?")
                             .arg(m_columns, m_damaged));
        for (qint64 row = first; row <= last && row - first < MaximumProbes; ++row) {
            m_select.bindValue(0, row);
            if (m_select.exec() && m_select.next())
                keep();
            m_select.finish();
        }
    }

    const QMap<qint64, QVariantList> &rows() const { return m_rows; }

private:
    void keep()
    {
        QVariantList values;
        for (int i = 1; i <= m_columnCount; ++i)
            values << m_select.value(i);
        m_rows.insert(m_select.value(0).toLongLong(), values);
    }

    QSqlQuery m_select;
    QString m_columns;
    QString m_damaged;
    int m_columnCount;
    QMap<qint64, QVariantList> m_rows;
};

// Whether a row read through the engine and one read from its page hold the same values: the
// engine gives an empty value the column's type, and numbers may come as whole or real.
bool sameRow(const QVariantList &read, const QVariantList &found)
{
    if (read.size() != found.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QVariant &a = read[i];
        const QVariant &b = found[i];
        if (a.isNull() || b.isNull()) {
            if (a.isNull() != b.isNull())
                return false;
        } else if (a.typeId() != b.typeId()) {
            const bool numbers = a.canConvert<double>() && b.canConvert<double>() &&
                                 a.typeId() != QMetaType::QString &&
                                 b.typeId() != QMetaType::QString;
            if (!numbers || a.toDouble() != b.toDouble())
                return false;
        } else if (a != b) {
            return false;
        }
    }
    return true;
}

} // namespace

QString createTable(QSqlDatabase &db, const TableDefinition &table)
{
    Transaction transaction(db);
    QString error = transaction.beginError();
    if (error.isEmpty())
        error = execute(db, storage::createTableSql(table));
    if (error.isEmpty())
        error = createIndexes(db, table);
    return error.isEmpty() ? transaction.commit() : error;
}

QString modifyTable(QSqlDatabase &db, const TableDefinition &table, KeptRows *kept)
{
    const Result<StoredTable> found = inspection::storedTable(db, table.sqlName());
    if (!found)
        return found.failure().text();
    const StoredTable &stored = *found;
    if (stored.name.isEmpty())
        return QStringLiteral("no such table");
    const qint64 sequence = sequenceOf(db, stored.name);

    Transaction transaction(db);
    QString error = transaction.beginError();
    const QString oldName = freeTableName(db, table.sqlName() + QStringLiteral("__restructure"));
    if (error.isEmpty()) {
        error = execute(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(storage::quote(stored.name), storage::quote(oldName)));
    }
    for (const StoredTable &index : inspection::storedIndexes(db, oldName)) {
        if (error.isEmpty())
            error = execute(db, QStringLiteral("DROP INDEX %1").arg(storage::quote(index.name)));
    }
    // The indexes come first, so that a row that breaks a unique index is kept aside too.
    if (error.isEmpty())
        error = execute(db, storage::createTableSql(table));
    if (error.isEmpty())
        error = createIndexes(db, table);
    if (!error.isEmpty())
        return error;
    const CopyResult copy = copyRows(db, table, oldName);
    if (!copy.error.isEmpty())
        return copy.error;
    error = execute(db, QStringLiteral("DROP TABLE %1").arg(storage::quote(oldName)));
    if (error.isEmpty())
        error = keepSequenceAtLeast(db, table.sqlName(), qMax(sequence, copy.highestKey));
    if (error.isEmpty())
        error = transaction.commit();
    if (error.isEmpty())
        *kept = copy.kept;
    return error;
}

QString redoIndexes(QSqlDatabase &db, const TableDefinition &table)
{
    const Result<StoredTable> found = inspection::storedTable(db, table.sqlName());
    if (!found)
        return found.failure().text();
    const StoredTable &stored = *found;
    if (stored.name.isEmpty())
        return QStringLiteral("no such table");
    QStringList expected;
    for (const QString &statement : storage::createIndexSql(table))
        expected << inspection::normalisedIndexSql(statement);

    Transaction transaction(db);
    QString error = transaction.beginError();
    QStringList kept;
    for (const StoredTable &index : inspection::storedIndexes(db, stored.name)) {
        const QString normalised = inspection::normalisedIndexSql(index.sql);
        if (expected.contains(normalised) && !kept.contains(normalised)) {
            kept << normalised;
        } else if (error.isEmpty()) {
            error = execute(db, QStringLiteral("DROP INDEX %1").arg(storage::quote(index.name)));
        }
    }
    qsizetype statement = 0;
    const QStringList statements = storage::createIndexSql(table);
    for (const IndexDefinition &index : table.indexes) {
        if (index.isPrimary())
            continue;
        if (error.isEmpty() && !kept.contains(expected[statement])) {
            error = execute(db, QStringLiteral("DROP INDEX IF EXISTS %1")
                                    .arg(storage::quote(storage::indexName(table, index))));
            if (error.isEmpty())
                error = execute(db, statements[statement]);
        }
        ++statement;
    }
    return error.isEmpty() ? transaction.commit() : error;
}

QString vacuumDatabase(QSqlDatabase &db)
{
    return execute(db, QStringLiteral("VACUUM"));
}

Result<QString> backupDatabase(QSqlDatabase &db, const QString &backupFolder)
{
    if (!QDir().mkpath(backupFolder))
        return DataError{DataError::Kind::Database, {}, {},
                         QStringLiteral("cannot make the folder %1").arg(backupFolder)};
    const QDir folder(backupFolder);
    // A copy is written under a name no backup has and renamed only once it is whole, so that
    // a program killed or a disk filled during the copy leaves nothing that looks like a
    // backup; what such a run left is removed here.
    const QString unfinished = QStringLiteral(".partial");
    for (const QString &left : folder.entryList({u'*' + unfinished + u'*'}, QDir::Files))
        QFile::remove(folder.filePath(left));
    const QString stem = QStringLiteral("tolvane-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(stem + QStringLiteral(".db"));
    for (int n = 2; QFile::exists(path); ++n)
        path = folder.filePath(stem + u'-' + QString::number(n) + QStringLiteral(".db"));
    const QString partial = path + unfinished;
    const QString partialLog = partial + QStringLiteral("-wal");
    const auto fail = [&](const QString &why) -> Result<QString> {
        QFile::remove(partial);
        QFile::remove(partialLog);
        return DataError{DataError::Kind::Database, {}, {}, why};
    };

    QSqlQuery vacuum(db);
    vacuum.prepare(QStringLiteral("VACUUM INTO :file"));
    vacuum.bindValue(QStringLiteral(":file"), partial);
    if (!vacuum.exec()) {
        // A damaged file cannot be read whole: copy it as it is, the write-ahead log with it
        // when the checkpoint left anything in it (an empty log beside the copy adds nothing).
        QFile::remove(partial);
        execute(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString file = db.databaseName();
        if (!QFile::copy(file, partial))
            return fail(QStringLiteral("cannot copy %1 to %2").arg(file, path));
        const QString log = file + QStringLiteral("-wal");
        if (QFileInfo(log).size() > 0 && (!QFile::copy(log, partialLog) ||
                                   !QFile::rename(partialLog, path + QStringLiteral("-wal"))))
            return fail(
                QStringLiteral("cannot copy %1 to %2").arg(log, path + QStringLiteral("-wal")));
    }
    if (!QFile::rename(partial, path))
        return fail(QStringLiteral("cannot name the copy %1").arg(path));
    return path;
}

Repair repairTable(QSqlDatabase &db, const TableDefinition &table, salvage::LostPages &lost)
{
    Repair repair;
    const Result<StoredTable> inSchema = inspection::storedTable(db, table.sqlName());
    if (!inSchema || inSchema->name.isEmpty()) {
        repair.error = inSchema ? QStringLiteral("no such table") : inSchema.failure().text();
        return repair;
    }
    const StoredTable &stored = *inSchema;
    const QStringList columns = columnsOf(db, stored.name);
    const qsizetype open = stored.sql.indexOf(u'(');
    if (columns.isEmpty() || open < 0) {
        repair.error = QStringLiteral("the columns of %1 cannot be read").arg(stored.name);
        return repair;
    }
    const qint64 sequence = sequenceOf(db, stored.name);

    // When the table's tree is broken, the pages of the file give every row on an intact leaf
    // page, so reading through the tree would only read the same rows again.
    Salvage readable(db, stored.name, columns);
    qint64 lastForward = 0;
    if (!lost.holdsLeavesOf(stored.name) && !readable.scan(false, &lastForward)) {
        qint64 lastBackward = 0;
        if (readable.scan(true, &lastBackward) || lastBackward == 0)
            lastBackward = qMax(sequence, lastForward) + 1;
        readable.probe(lastForward + 1, lastBackward - 1);
    }
    // The rows from the pages; the same row found twice is kept once. A key that another row
    // holds (an older copy of a page that was not freed) is given up for a new one above every
    // key the table has handed out, so that the row is kept without taking another's number.
    QMap<qint64, QVariantList> rows = readable.rows();
    const salvage::FoundRows found = lost.takeRows(stored.name);
    QList<QVariantList> renumbered;
    for (const pages::LeafRow &row : found.own) {
        const auto held = rows.constFind(row.rowid);
        if (held == rows.cend())
            rows.insert(row.rowid, row.values);
        else if (!sameRow(*held, row.values))
            renumbered << row.values;
    }
    const auto key = std::find_if(columns.cbegin(), columns.cend(), [&](const QString &column) {
        return column.compare(table.fields.first().name, Qt::CaseInsensitive) == 0;
    });
    const qsizetype keyColumn = key == columns.cend() ? -1 : key - columns.cbegin();
    qint64 highest = qMax(sequence, rows.isEmpty() ? 0 : rows.lastKey());
    if (keyColumn >= 0) {
        for (QVariantList &values : renumbered)
            values[keyColumn] = ++highest;
    }

    // The rows saved first, in the form the table had, under a name of their own.
    const QString salvageName = table.sqlName() + QStringLiteral("__salvage");
    {
        Transaction transaction(db);
        QString &error = repair.error;
        error = transaction.beginError();
        if (error.isEmpty()) {
            error = execute(
                db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(storage::quote(salvageName)));
        }
        if (error.isEmpty()) {
            error = execute(db, QStringLiteral("CREATE TABLE %1 %2")
                                    .arg(storage::quote(salvageName), stored.sql.mid(open)));
        }
        const auto insertRows = [&](const QString &into, const auto &list) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(storage::quote(into), quoted(columns).join(u", "),
                                    placeholders(columns.size())));
            qint64 inserted = 0;
            for (const QVariantList &row : list) {
                for (qsizetype i = 0; i < row.size(); ++i)
                    insert.bindValue(int(i), row[i]);
                // A row whose damaged values break the table's own rules cannot be saved.
                inserted += insert.exec() ? 1 : 0;
            }
            return inserted;
        };
        if (error.isEmpty()) {
            repair.saved = insertRows(salvageName, rows);
            if (keyColumn >= 0) {
                repair.renumbered = insertRows(salvageName, renumbered);
                repair.saved += repair.renumbered;
            }
        }
        if (error.isEmpty() && !found.undecided.isEmpty()) {
            repair.keptTable = freeTableName(
                db, table.sqlName() + QStringLiteral("__kept_") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
            repair.sharedWith = found.sharedWith;
            // Without the table's rules: a row kept aside is kept as it was found.
            error = execute(db, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE 0")
                                    .arg(storage::quote(repair.keptTable),
                                         storage::quote(salvageName)));
            QList<QVariantList> undecided;
            for (const pages::LeafRow &row : found.undecided)
                undecided << row.values;
            if (error.isEmpty())
                repair.kept = insertRows(repair.keptTable, undecided);
        }
        if (error.isEmpty())
            error = transaction.commit();
        if (!error.isEmpty())
            return repair;
    }

    // Then the damaged table is removed and the saved one takes its name. Dropping a table
    // walks its pages and fails on a damaged one; the table and its indexes are then taken out
    // of the schema instead, which leaves their pages unused until the file is vacuumed.
    const auto replace = [&](bool cutLoose) {
        Transaction transaction(db);
        QString failure = transaction.beginError();
        if (failure.isEmpty() && !cutLoose)
            failure = execute(db, QStringLiteral("DROP TABLE %1").arg(storage::quote(stored.name)));
        if (failure.isEmpty() && cutLoose)
            failure = execute(db, QStringLiteral("PRAGMA writable_schema = ON"));
        QSqlQuery query(db);
        for (const char *statement :
             {"DELETE FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE",
              "DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"}) {
            if (!cutLoose || !failure.isEmpty())
                break;
            query.prepare(QLatin1StringView(statement));
            query.addBindValue(stored.name);
            if (!query.exec())
                failure = query.lastError().text();
        }
        if (cutLoose) {
            const QString reset = execute(db, QStringLiteral("PRAGMA writable_schema = RESET"));
            if (failure.isEmpty())
                failure = reset;
        }
        if (failure.isEmpty()) {
            failure =
                execute(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(storage::quote(salvageName), storage::quote(table.sqlName())));
        }
        if (failure.isEmpty())
            failure = keepSequenceAtLeast(db, table.sqlName(), highest);
        return failure.isEmpty() ? transaction.commit() : failure;
    };
    if (replace(false).isEmpty())
        return repair;
    repair.error = replace(true);
    repair.needsVacuum = repair.error.isEmpty();
    return repair;
}

} // namespace tolvane::operations
