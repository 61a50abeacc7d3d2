#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The small steps the table engine's changes are written in: one statement, a transaction that
// takes the file's write lock at its start, the names and key counters of stored tables.
namespace tolvane::operations::steps {

// A write transaction that is rolled back unless it was committed, so that a failed change
// leaves nothing of itself in the file. It takes the write lock at once (BEGIN IMMEDIATE),
// waiting the busy time-out for another program's write like every write of the suite, rather
// than failing at its first change when another program writes meanwhile.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    QString beginError() const { return m_beginError; }
    QString commit();

private:
    QSqlDatabase &m_db;
    QString m_beginError;
    bool m_open = false;
};

// Runs one statement; its error text, empty on success.
QString execute(QSqlDatabase &db, const QString &statement);

QStringList columnsOf(const QSqlDatabase &db, const QString &tableName);
QStringList quoted(const QStringList &names);
QString placeholders(qsizetype count);

// The last key handed out for the table; 0 when the file keeps none.
qint64 sequenceOf(const QSqlDatabase &db, const QString &tableName);

// Raises the key counter of the table to at least `sequence`, so that no key that a row ever
// had is handed out again.
QString keepSequenceAtLeast(QSqlDatabase &db, const QString &tableName, qint64 sequence);

// `base`, or base_2, base_3 ... when a table of that name exists.
QString freeTableName(const QSqlDatabase &db, const QString &base);

// A free name "<table>__kept_<date><time>" for a side table of rows or values set aside.
QString keptTableName(const QSqlDatabase &db, const QString &table);

// Inserts the rows (values in the order of `columns`) into the table; how many it took. A row
// whose values break the table's own rules is not taken.
qint64 insertRows(QSqlDatabase &db, const QString &table, const QStringList &columns,
                  const QList<QVariantList> &rows);

} // namespace tolvane::operations::steps
