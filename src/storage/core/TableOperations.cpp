/*
 * Carries out the changes that bring a table into line with its definition, and writes a backup
 * copy of the database. The three table operations share one pattern: a Transaction is opened, an
 * error text is handed from step to step, a step runs only while that text is empty, and commit()
 * comes last. A restructure renames the old table, builds the new one, copies the rows across and
 * drops the old one; what does not fit goes into side tables within the same transaction. The
 * backup opens no Transaction and must be called outside one, because SQLite refuses VACUUM there.
 */
#include "storage/core/TableOperations.h"

#include "storage/core/SqlSteps.h"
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

using namespace steps;

namespace {

// Success when the database gave no error text, else the failure with its words.
Result<> changeFailed(const QString &error)
{
    if (error.isEmpty())
        return {};
    return DataError{DataError::Kind::Database, {}, {}, error};
}

// Works inside the caller's transaction, after the table itself exists, and returns an empty text
// on success.
QString createIndexes(QSqlDatabase &db, const TableDefinition &table)
{
    // Counts only the secondary indexes, to stay in step with createIndexSql(): for a primary
    // index followed by A and B, A takes statement 0 and B statement 1. Both lists must keep the
    // same order.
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

// Copies the rows of `source` into the table of the definition, keeping aside the rows that
// cannot be stored there. Returns the highest key seen.
struct CopyResult
{
    QString error;
    // Includes the keys of rows set aside, and stays 0 for an empty table.
    qint64 highestKey = 0;
    KeptRows kept;
};

CopyResult copyRows(QSqlDatabase &db, const TableDefinition &table, const QString &source)
{
    CopyResult result;
    const QStringList oldColumns = columnsOf(db, source);
    QStringList targets;
    QStringList sources;
    // The two lists run in parallel: the definition's name to write to, the stored name to read
    // from. With fields Id, Name, Age and old columns id, NAME, only Id and Name are copied; Age
    // is left out of the INSERT and takes its default.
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
    // The key need not be the first column selected, so its position is looked up once the lists
    // are final.
    const qsizetype keyColumn = targets.indexOf(keyName);

    QSqlQuery select(db);
    select.setForwardOnly(true);
    // The extra rowid at the end identifies the source row if it has to be set aside. The order
    // decides which of two clashing rows is stored: if rows 3 and 7 share a value under a unique
    // index, 3 goes in and 7 is set aside.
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
        // Taken before the insert is tried, so that the key of a row set aside counts too and is
        // not given to a new row later.
        result.highestKey = qMax(result.highestKey, select.value(int(keyColumn)).toLongLong());
        if (insert.exec())
            continue;
        // The side table is made at the first refused row, so a copy without refusals leaves no
        // empty table behind.
        if (asideName.isEmpty()) {
            asideName = keptTableName(db, table.sqlName());
            // WHERE 0 takes over the columns but no rows. A table made by CREATE TABLE AS carries
            // no constraints, so the rules that refused the row do not apply there.
            result.error = execute(db, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 "
                                                      "WHERE 0")
                                           .arg(storage::quote(asideName), storage::quote(source)));
            if (!result.error.isEmpty())
                return result;
            aside.prepare(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE rowid = ?")
                              .arg(storage::quote(asideName), storage::quote(source)));
        }
        // The rowid stands just after the copied columns: with two targets, values 0 and 1 are the
        // columns and value 2 is the rowid.
        aside.bindValue(0, select.value(int(targets.size())));
        if (!aside.exec()) {
            result.error = aside.lastError().text();
            return result;
        }
        result.kept = {table.sqlName(), asideName, result.kept.count + 1};
    }
    // The loop also ends when reading fails. Without this check the caller would take a partial
    // copy for a whole one and drop the source.
    if (select.lastError().isValid())
        result.error = select.lastError().text();
    return result;
}

// The columns of `source` that the definition does not have (a newer program's) and that hold
// a value in some row: their values are kept with each row's key in a side table, so that a
// restructure never drops a value without a word. A column empty in every row goes silently.
Result<KeptColumns> keepDroppedColumns(QSqlDatabase &db, const TableDefinition &table,
                                       const QString &source)
{
    KeptColumns kept;
    QStringList conditions;
    // The row number serves as the key unless the source has a column of the key's name, the same
    // choice copyRows() makes, so the values kept can be matched with the copied rows.
    QString keySource = QStringLiteral("rowid");
    for (const QString &column : columnsOf(db, source)) {
        const bool defined =
            std::any_of(table.fields.cbegin(), table.fields.cend(), [&](const FieldDefinition &f) {
                return f.name.compare(column, Qt::CaseInsensitive) == 0;
            });
        if (column.compare(table.fields.first().name, Qt::CaseInsensitive) == 0)
            keySource = storage::quote(column);
        if (defined)
            continue;
        // The query lives only inside the lambda, so it is closed before the source table is
        // dropped; SQLite refuses to drop a table while a statement is still reading it.
        const QVariant filled = [&] {
            QSqlQuery any(db);
            any.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NOT NULL LIMIT 1")
                         .arg(storage::quote(source), storage::quote(column)));
            return any.next() ? QVariant(true) : QVariant();
        }();
        if (filled.isNull())
            continue;
        kept.columns << column;
        // The conditions are joined with OR: with dropped columns A and B, a row holding only A is
        // kept with B null, and a row where both are null is left out.
        conditions << storage::quote(column) + QStringLiteral(" IS NOT NULL");
    }
    if (kept.columns.isEmpty())
        return kept;
    kept.table = table.sqlName();
    kept.sideTable = keptTableName(db, table.sqlName());
    // The key column gets the definition's name even when its values come from rowid. Reading from
    // the source rather than the new table also covers the rows copyRows() set aside.
    const QString error = execute(
        db, QStringLiteral("CREATE TABLE %1 AS SELECT %2 AS %3, %4 FROM %5 WHERE %6 ORDER BY rowid")
                .arg(storage::quote(kept.sideTable), keySource,
                     storage::quote(table.fields.first().name),
                     quoted(kept.columns).join(QStringLiteral(", ")), storage::quote(source),
                     conditions.join(QStringLiteral(" OR "))));
    if (!error.isEmpty())
        return changeFailed(error).failure();
    QSqlQuery counted(db);
    counted.exec(QStringLiteral("SELECT count(*) FROM %1").arg(storage::quote(kept.sideTable)));
    kept.rows = counted.next() ? counted.value(0).toLongLong() : 0;
    return kept;
}

} // namespace

// Table and indexes appear together or not at all as far as commit() is concerned: an error in any
// step skips it and is returned.
Result<> createTable(QSqlDatabase &db, const TableDefinition &table)
{
    Transaction transaction(db);
    QString error = transaction.beginError();
    if (error.isEmpty())
        error = execute(db, storage::createTableSql(table));
    if (error.isEmpty())
        error = createIndexes(db, table);
    if (error.isEmpty())
        error = transaction.commit();
    return changeFailed(error);
}

// Rebuilds the table under its new definition and reports what was set aside. Every failure after
// the transaction begins returns without a successful commit().
Result<Restructure> modifyTable(QSqlDatabase &db, const TableDefinition &table)
{
    // The text must not be empty: changeFailed() turns an empty one into success, which has no
    // failure to hand on.
    const auto failed = [](const QString &why) -> Result<Restructure> {
        return changeFailed(why).failure();
    };
    const Result<StoredTable> found = inspection::storedTable(db, table.sqlName());
    if (!found)
        return found.failure();
    const StoredTable &stored = *found;
    if (stored.name.isEmpty())
        return failed(QStringLiteral("no such table"));
    // Read while the table still has its stored name; the count is needed again once the new table
    // has taken its place.
    const qint64 sequence = sequenceOf(db, stored.name);

    Transaction transaction(db);
    QString error = transaction.beginError();
    const QString oldName = freeTableName(db, table.sqlName() + QStringLiteral("__restructure"));
    if (error.isEmpty()) {
        error = execute(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(storage::quote(stored.name), storage::quote(oldName)));
    }
    // SQLite moves the indexes along with a renamed table, so they are looked up under the
    // temporary name.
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
        return failed(error);
    Restructure done;
    const CopyResult copy = copyRows(db, table, oldName);
    if (!copy.error.isEmpty())
        return failed(copy.error);
    done.keptRows = copy.kept;
    // Must run before the old table is dropped, since the values of the columns left out exist
    // only there.
    Result<KeptColumns> columns = keepDroppedColumns(db, table, oldName);
    if (!columns)
        return columns.failure();
    done.keptColumns = std::move(columns).value();
    // Comes after both copies, and after their queries have been closed by leaving those
    // functions.
    error = execute(db, QStringLiteral("DROP TABLE %1").arg(storage::quote(oldName)));
    // The larger number wins: with a sequence of 40 and a highest key of 37, 40 is passed on, so
    // keys of rows deleted earlier are not handed out again.
    if (error.isEmpty())
        error = keepSequenceAtLeast(db, table.sqlName(), qMax(sequence, copy.highestKey));
    if (error.isEmpty())
        error = transaction.commit();
    if (!error.isEmpty())
        return failed(error);
    return done;
}

// Leaves the table's rows alone and replaces only the indexes that differ. Unlike modifyTable() it
// sets no row aside: a unique index over rows that already hold duplicates cannot be built, and
// that error is returned.
Result<> redoIndexes(QSqlDatabase &db, const TableDefinition &table)
{
    const Result<StoredTable> found = inspection::storedTable(db, table.sqlName());
    if (!found)
        return found.failure();
    const StoredTable &stored = *found;
    if (stored.name.isEmpty())
        return changeFailed(QStringLiteral("no such table"));
    // Kept in the order of createIndexSql(), not sorted, because the second loop uses one position
    // for both this list and the statements.
    QStringList expected;
    for (const QString &statement : storage::createIndexSql(table))
        expected << inspection::normalisedIndexSql(statement);

    Transaction transaction(db);
    QString error = transaction.beginError();
    QStringList kept;
    // The list is complete before the first drop, so removing indexes does not disturb the loop. A
    // stored index stays only if its statement is expected and has not been matched already.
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
            // The first loop saw only this table's indexes; one of the same name on another table
            // would still block the new one.
            error = execute(db, QStringLiteral("DROP INDEX IF EXISTS %1")
                                    .arg(storage::quote(storage::indexName(table, index))));
            if (error.isEmpty())
                error = execute(db, statements[statement]);
        }
        // Advances for a kept index as well, or the following indexes would be built from the
        // wrong statement.
        ++statement;
    }
    if (error.isEmpty())
        error = transaction.commit();
    return changeFailed(error);
}

// Returns the path of the finished copy. SQLite's own VACUUM INTO is tried first, and a plain file
// copy is the fallback.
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
    // The pattern matches both the unfinished database (name.db.partial) and its log
    // (name.db.partial-wal).
    for (const QString &left : folder.entryList({u'*' + unfinished + u'*'}, QDir::Files))
        QFile::remove(folder.filePath(left));
    const QString stem = QStringLiteral("tolvane-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(stem + QStringLiteral(".db"));
    // A second backup within the same second gets -2 before the ending, a third -3, so an earlier
    // backup is not overwritten.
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
        // The result is ignored on purpose of the next steps: whatever the checkpoint could not
        // move into the database file is still in the log, which is copied too.
        execute(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString file = db.databaseName();
        if (!QFile::copy(file, partial))
            return fail(QStringLiteral("cannot copy %1 to %2").arg(file, path));
        const QString log = file + QStringLiteral("-wal");
        // A missing log has size 0 and is skipped like an empty one. The log takes its final name
        // before the database does, so a fallback copy that bears its .db name already has its log
        // beside it, under the name where SQLite looks for it.
        if (QFileInfo(log).size() > 0 && (!QFile::copy(log, partialLog) ||
                                   !QFile::rename(partialLog, path + QStringLiteral("-wal"))))
            return fail(
                QStringLiteral("cannot copy %1 to %2").arg(log, path + QStringLiteral("-wal")));
    }
    if (!QFile::rename(partial, path))
        return fail(QStringLiteral("cannot name the copy %1").arg(path));
    return path;
}

} // namespace tolvane::operations
