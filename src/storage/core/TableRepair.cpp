#include "storage/core/TableRepair.h"

#include "storage/core/FileRebuild.h"
#include "storage/core/SqlSteps.h"
#include "storage/core/Storage.h"
#include "storage/core/TableInspection.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace tolvane::operations {

using namespace steps;

namespace {

// The file's user version while a repair's clean-up is owed; the suite leaves it 0 otherwise.
constexpr int CleanUpOwedVersion = 1;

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

DataError repairFailed(const QString &why)
{
    return {DataError::Kind::Database, {}, {}, why};
}

// The damaged table as the schema gives it.
struct Damaged
{
    QString name;        // as stored
    QString shape;       // its CREATE statement from the column list on
    QStringList columns;
    qint64 sequence = 0; // its key counter
};

// The rows a repair writes: those kept under their keys, and those set aside.
struct Merged
{
    QList<QVariantList> rows;
    QList<QVariantList> keyTaken;  // found under a key the table holds with other values
    QList<QVariantList> undecided; // may belong to another damaged table
    QList<QVariantList> strays;    // may be rows of an old tree an earlier repair cut loose
    QStringList sharedWith;
    qint64 highest = 0; // the key counter the repaired table keeps
};

Result<Damaged> readDamaged(const QSqlDatabase &db, const TableDefinition &table)
{
    const Result<inspection::StoredTable> stored = inspection::storedTable(db, table.sqlName());
    if (!stored)
        return stored.failure();
    if (stored->name.isEmpty())
        return repairFailed(QStringLiteral("no such table"));
    Damaged damaged;
    damaged.name = stored->name;
    damaged.columns = columnsOf(db, stored->name);
    const qsizetype open = stored->sql.indexOf(u'(');
    if (damaged.columns.isEmpty() || open < 0)
        return repairFailed(QStringLiteral("the columns of %1 cannot be read").arg(stored->name));
    damaged.shape = stored->sql.mid(open);
    damaged.sequence = sequenceOf(db, stored->name);
    return damaged;
}

// The rows the table's tree still leads to. When the tree is broken, the pages of the file
// give every row on an intact leaf page, so reading through the tree would only read the same
// rows again.
QMap<qint64, QVariantList> readTree(QSqlDatabase &db, const Damaged &damaged,
                                    const salvage::LostPages &lost)
{
    Salvage readable(db, damaged.name, damaged.columns);
    qint64 lastForward = 0;
    if (!lost.holdsLeavesOf(damaged.name) && !readable.scan(false, &lastForward)) {
        qint64 lastBackward = 0;
        if (readable.scan(true, &lastBackward) || lastBackward == 0)
            lastBackward = qMax(damaged.sequence, lastForward) + 1;
        readable.probe(lastForward + 1, lastBackward - 1);
    }
    return readable.rows();
}

// The tree's rows and the rows from the pages, the same row found twice kept once. A row found
// under a key that another row holds with other values is never made a second current row.
Merged merge(QMap<qint64, QVariantList> rows, const salvage::FoundRows &found, qint64 sequence)
{
    Merged merged;
    for (const pages::LeafRow &row : found.own) {
        const auto held = rows.constFind(row.rowid);
        if (held == rows.cend())
            rows.insert(row.rowid, row.values);
        else if (!sameRow(*held, row.values))
            merged.keyTaken << row.values;
    }
    merged.highest = qMax(sequence, rows.isEmpty() ? 0 : rows.lastKey());
    for (const pages::LeafRow &row : found.undecided)
        merged.undecided << row.values;
    for (const pages::LeafRow &row : found.strays)
        merged.strays << row.values;
    merged.sharedWith = found.sharedWith;
    merged.rows = rows.values();
    return merged;
}

// Writes the merged rows into the table of the damaged one's name and form, which exists and
// is empty, and the rows set aside into a side table.
Result<Repair> writeRows(QSqlDatabase &db, const TableDefinition &table, const Damaged &damaged,
                         const Merged &merged)
{
    Repair repair;
    repair.saved = insertRows(db, table.sqlName(), damaged.columns, merged.rows);
    if (!merged.keyTaken.isEmpty() || !merged.undecided.isEmpty() || !merged.strays.isEmpty()) {
        repair.keptTable = keptTableName(db, table.sqlName());
        // Without the table's rules: a row kept aside is kept as it was found.
        const QString error = execute(db, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 "
                                                         "WHERE 0")
                                              .arg(storage::quote(repair.keptTable),
                                                   storage::quote(table.sqlName())));
        if (!error.isEmpty())
            return repairFailed(error);
        repair.keyTaken = insertRows(db, repair.keptTable, damaged.columns, merged.keyTaken);
        repair.kept = insertRows(db, repair.keptTable, damaged.columns, merged.undecided);
        repair.strays = insertRows(db, repair.keptTable, damaged.columns, merged.strays);
        repair.sharedWith = merged.sharedWith;
    }
    if (const QString error = keepSequenceAtLeast(db, table.sqlName(), merged.highest);
        !error.isEmpty())
        return repairFailed(error);
    return repair;
}

// Takes the damaged table and its indexes out of the schema without walking its pages.
QString cutLoose(QSqlDatabase &db, const QString &name)
{
    QString failure = execute(db, QStringLiteral("PRAGMA writable_schema = ON"));
    QSqlQuery query(db);
    for (const char *statement : {"DELETE FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE",
                                  "DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"}) {
        if (!failure.isEmpty())
            break;
        query.prepare(QLatin1StringView(statement));
        query.addBindValue(name);
        if (!query.exec())
            failure = query.lastError().text();
    }
    const QString reset = execute(db, QStringLiteral("PRAGMA writable_schema = RESET"));
    if (failure.isEmpty())
        failure = reset;
    if (failure.isEmpty())
        failure = execute(db, QStringLiteral("PRAGMA user_version = %1").arg(CleanUpOwedVersion));
    return failure;
}

// Replaces the damaged table in the file itself, in one transaction: dropped, or when that
// fails, cut loose with the clean-up recorded as owed.
Result<Repair> repairInPlace(QSqlDatabase &db, const TableDefinition &table,
                             const Damaged &damaged, const Merged &merged)
{
    Result<Repair> repaired = repairFailed(QString());
    for (const bool cut : {false, true}) {
        Transaction transaction(db);
        QString error = transaction.beginError();
        if (error.isEmpty()) {
            error = cut ? cutLoose(db, damaged.name)
                        : execute(db, QStringLiteral("DROP TABLE %1")
                                          .arg(storage::quote(damaged.name)));
        }
        // Dropping walks the table's pages and fails on a destroyed one.
        if (!error.isEmpty() && !cut)
            continue;
        if (error.isEmpty()) {
            error = execute(db, QStringLiteral("CREATE TABLE %1 %2")
                                    .arg(storage::quote(table.sqlName()), damaged.shape));
        }
        if (!error.isEmpty())
            return repairFailed(error);
        repaired = writeRows(db, table, damaged, merged);
        if (!repaired)
            return repaired;
        if (error = transaction.commit(); !error.isEmpty())
            return repairFailed(error);
        repaired->cutLoose = cut;
        return repaired;
    }
    return repaired;
}

// Builds the repaired database in a new file and puts it in place: the file's list of unused
// pages is broken, and any page a write there took could be one in use.
Result<Repair> repairIntoNewFile(QSqlDatabase &db, const TableDefinition &table,
                                 const Damaged &damaged, const Merged &merged)
{
    Result<Repair> repaired = repairFailed(QString());
    const Result<> rebuilt =
        rebuildDatabase(db, damaged.name, [&](QSqlDatabase &into) -> Result<> {
            repaired = writeRows(into, table, damaged, merged);
            return repaired.result();
        });
    if (!rebuilt)
        return rebuilt.failure();
    return repaired;
}

} // namespace

bool cleanUpOwed(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() &&
           query.value(0).toInt() == CleanUpOwedVersion;
}

Result<Repair> repairTable(QSqlDatabase &db, const TableDefinition &table,
                           salvage::LostPages &lost)
{
    const Result<Damaged> damaged = readDamaged(db, table);
    if (!damaged)
        return damaged.failure();
    const Merged merged = merge(readTree(db, *damaged, lost), lost.takeRows(damaged->name),
                                damaged->sequence);
    return lost.freelistWhole() ? repairInPlace(db, table, *damaged, merged)
                                : repairIntoNewFile(db, table, *damaged, merged);
}

} // namespace tolvane::operations
