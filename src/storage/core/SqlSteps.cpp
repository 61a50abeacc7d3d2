/*
 * Runs the SQL that changes to stored tables are put together from. Steps that write hand back the
 * error text, empty on success, while the look-ups answer a failed query with an empty list or 0,
 * and insertRows() answers with a count. Names enter a statement quoted or bound, row values only
 * bound.
 */
#include "storage/core/SqlSteps.h"

#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace tolvane::operations::steps {

Transaction::Transaction(QSqlDatabase &db) : m_db(db)
{
    m_beginError = execute(db, QStringLiteral("BEGIN IMMEDIATE"));
    // Stays false when BEGIN was refused, for example inside a transaction already open on the
    // connection, so the destructor cannot roll back work this object did not start. Nothing is
    // thrown, so the caller has to look at beginError().
    m_open = m_beginError.isEmpty();
}

Transaction::~Transaction()
{
    if (m_open)
        execute(m_db, QStringLiteral("ROLLBACK"));
}

QString Transaction::commit()
{
    // Cleared before the COMMIT because both outcomes are dealt with here; the destructor then
    // sends no second ROLLBACK.
    m_open = false;
    const QString error = execute(m_db, QStringLiteral("COMMIT"));
    // A commit refused (the disk full, say) leaves the transaction open: it is undone.
    if (!error.isEmpty())
        execute(m_db, QStringLiteral("ROLLBACK"));
    return error;
}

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
        // Column 1 of table_info is the column's name. A table that does not exist yields no rows,
        // so the list stays empty.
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
    // fill() also sets the length: a count of 3 gives "?, ?, ?" and 0 gives an empty text.
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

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

QString keepSequenceAtLeast(QSqlDatabase &db, const QString &tableName, qint64 sequence)
{
    // The counter is never lowered: with 40 stored, asking for 25 or 40 changes nothing and counts
    // as success.
    if (sequence <= sequenceOf(db, tableName))
        return {};
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = :seq WHERE name = :name")))
        return query.lastError().text();
    query.bindValue(QStringLiteral(":seq"), sequence);
    query.bindValue(QStringLiteral(":name"), tableName);
    if (!query.exec())
        return query.lastError().text();
    // An UPDATE that finds no row is not an error, so the affected count tells whether a counter
    // row still has to be inserted.
    if (query.numRowsAffected() > 0)
        return {};
    if (!query.prepare(
            QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:name, :seq)")))
        return query.lastError().text();
    query.bindValue(QStringLiteral(":name"), tableName);
    query.bindValue(QStringLiteral(":seq"), sequence);
    return query.exec() ? QString() : query.lastError().text();
}

QString freeTableName(const QSqlDatabase &db, const QString &base)
{
    QString name = base;
    const auto taken = [&db](const QString &candidate) {
        const Result<inspection::StoredTable> stored = inspection::storedTable(db, candidate);
        return stored && !stored->name.isEmpty();
    };
    // The number goes on base, not on the last candidate: with Log and Log_2 taken the result is
    // Log_3.
    for (int n = 2; taken(name); ++n)
        name = base + u'_' + QString::number(n);
    return name;
}

QString keptTableName(const QSqlDatabase &db, const QString &table)
{
    // The time goes down to seconds, so a second side table made within the same second gets "_2"
    // from freeTableName().
    return freeTableName(
        db, table + QStringLiteral("__kept_") +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
}

qint64 insertRows(QSqlDatabase &db, const QString &table, const QStringList &columns,
                  const QList<QVariantList> &rows)
{
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(storage::quote(table), quoted(columns).join(u", "),
                            placeholders(columns.size())));
    qint64 inserted = 0;
    for (const QVariantList &row : rows) {
        // Values are bound by position to the statement prepared once above, so every row needs
        // one value per column.
        for (qsizetype i = 0; i < row.size(); ++i)
            insert.bindValue(int(i), row[i]);
        // A refused row does not end the loop: 5 rows with 2 refused return 3, and comparing that
        // with rows.size() shows the loss.
        inserted += insert.exec() ? 1 : 0;
    }
    return inserted;
}

} // namespace tolvane::operations::steps
