#include "storage/core/LostPages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace tolvane::salvage {

namespace {

bool isInteger(quint64 serialType)
{
    return (serialType >= 1 && serialType <= 6) || serialType == 8 || serialType == 9;
}

bool columnTakes(const ColumnRule &column, bool strict, quint64 serialType)
{
    if (column.key)
        return serialType == 0;
    if (serialType == 0)
        return !column.notNull;
    if (!strict || column.type == u"ANY")
        return true;
    if (column.type == u"INTEGER" || column.type == u"INT")
        return isInteger(serialType);
    // A whole number in a REAL column is written as an integer to save room.
    if (column.type == u"REAL")
        return isInteger(serialType) || serialType == 7;
    if (column.type == u"TEXT")
        return serialType >= 13 && serialType % 2 == 1;
    if (column.type == u"BLOB")
        return serialType >= 12 && serialType % 2 == 0;
    return true;
}

DataError unreadable(const QString &why)
{
    return {DataError::Kind::Database, {}, {}, why};
}

Result<QList<StoredTree>> schemaTrees(QSqlDatabase &db)
{
    QList<StoredTree> tables;
    // The schema table itself is a table tree rooted at page 1.
    tables.append({QStringLiteral("sqlite_master"), 1, {}, true});
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name, rootpage FROM sqlite_master "
                                   "WHERE type = 'table' AND rootpage > 0")))
        return unreadable(query.lastError().text());
    while (query.next())
        tables.append({query.value(0).toString(), query.value(1).toUInt(), {}, true});
    for (StoredTree &table : tables) {
        if (table.root == 1)
            continue;
        QSqlQuery strict(db);
        strict.prepare(QStringLiteral("SELECT strict FROM pragma_table_list WHERE name = ?"));
        strict.addBindValue(table.name);
        table.strict = strict.exec() && strict.next() && strict.value(0).toBool();
        QSqlQuery columns(db);
        columns.prepare(QStringLiteral("SELECT type, \"notnull\", pk FROM pragma_table_info(?)"));
        columns.addBindValue(table.name);
        if (!columns.exec())
            return unreadable(columns.lastError().text());
        int keyColumns = 0;
        while (columns.next()) {
            const QString type = columns.value(0).toString().toUpper();
            const bool key = columns.value(2).toInt() > 0;
            keyColumns += key ? 1 : 0;
            table.columns.append({type, columns.value(1).toBool(), key && type == u"INTEGER"});
        }
        // Only a key of one INTEGER column is the row id.
        if (keyColumns > 1) {
            for (ColumnRule &column : table.columns)
                column.key = false;
        }
    }
    return tables;
}

} // namespace

bool fits(const StoredTree &table, const QList<quint64> &serialTypes)
{
    if (serialTypes.size() != table.columns.size())
        return false;
    for (qsizetype i = 0; i < serialTypes.size(); ++i) {
        if (!columnTakes(table.columns[i], table.strict, serialTypes[i]))
            return false;
    }
    return true;
}

Result<LostPages> LostPages::scan(QSqlDatabase &db, Strays strays)
{
    // The pages are read from the file itself: what the log still holds is written back first.
    QSqlQuery checkpoint(db);
    if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        return unreadable(checkpoint.lastError().text());
    if (checkpoint.next() && checkpoint.value(0).toInt() != 0)
        return unreadable(QStringLiteral("the write-ahead log cannot be written back while "
                                         "another program reads the file"));
    checkpoint.finish();
    const Result<QList<StoredTree>> tables = schemaTrees(db);
    if (!tables)
        return tables.failure();
    return scan(db.databaseName(), *tables, strays);
}

Result<LostPages> LostPages::scan(const QString &file, const QList<StoredTree> &tables,
                                  Strays strays)
{
    LostPages lost;
    pages::PageFile pageFile;
    if (const Result<> opened = pageFile.open(file); !opened)
        return opened.failure();

    // Pages held by an intact table belong to no damaged table; index pages are of other
    // types, and an overflow page starts with a page number far below 0x0D000000. A page the
    // freelist calls unused is taken only when the damaged table's own tree still leads to it:
    // it may hold rows deleted long ago.
    const pages::PageFile::Freelist freelist = pageFile.freelist();
    lost.m_freelistWhole = freelist.whole;
    QSet<quint32> owned;
    QMap<quint32, QString> reachedFrom;
    for (const StoredTree &table : tables) {
        const pages::TreeWalk walk = pageFile.walkTableTree(table.root);
        if (walk.whole) {
            owned.unite(walk.pages);
            continue;
        }
        lost.m_damaged.append(table);
        for (const quint32 leaf : walk.leaves)
            reachedFrom.insert(leaf, table.name);
    }
    // A page both in a table and on the freelist: the list would hand out a page in use.
    if (owned.intersects(freelist.pages))
        lost.m_freelistWhole = false;
    if (lost.m_damaged.isEmpty())
        return lost;

    for (quint32 number = 1; number <= pageFile.pageCount(); ++number) {
        if (owned.contains(number) || pageFile.pageType(number) != pages::TableLeaf)
            continue;
        Page page;
        page.number = number;
        page.reachedFrom = reachedFrom.value(number);
        if (freelist.pages.contains(number) && page.reachedFrom.isEmpty())
            continue;
        page.stray = strays == Strays::Refused && page.reachedFrom.isEmpty();
        if (!pageFile.readTableLeaf(number, &page.rows) || page.rows.isEmpty())
            continue;
        for (const StoredTree &table : std::as_const(lost.m_damaged)) {
            const bool all =
                std::all_of(page.rows.cbegin(), page.rows.cend(), [&](const pages::LeafRow &row) {
                    return fits(table, row.serialTypes);
                });
            if (all)
                page.fits << table.name;
        }
        // A page that the damaged table's own remaining tree leads to is that table's.
        if (page.fits.contains(page.reachedFrom))
            page.fits = QStringList{page.reachedFrom};
        if (!page.fits.isEmpty())
            lost.m_pages.append(page);
    }
    return lost;
}

QStringList LostPages::damagedTables() const
{
    QStringList names;
    for (const StoredTree &table : m_damaged)
        names << table.name;
    return names;
}

bool LostPages::holdsLeavesOf(const QString &table) const
{
    return damagedTables().contains(table, Qt::CaseInsensitive);
}

FoundRows LostPages::takeRows(const QString &table)
{
    FoundRows found;
    const auto damaged = std::find_if(m_damaged.cbegin(), m_damaged.cend(), [&](const StoredTree &t) {
        return t.name.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (damaged == m_damaged.cend())
        return found;
    QList<const Page *> own;
    QList<const Page *> undecided;
    QList<const Page *> strays;
    for (const Page &page : std::as_const(m_pages)) {
        if (m_taken.contains(page.number) || !page.fits.contains(damaged->name))
            continue;
        m_taken.insert(page.number);
        if (page.stray) {
            strays << &page;
            continue;
        }
        if (page.fits.size() == 1) {
            own << &page;
            continue;
        }
        undecided << &page;
        for (const QString &other : page.fits) {
            if (other != damaged->name && !found.sharedWith.contains(other))
                found.sharedWith << other;
        }
    }
    // A row on a page the damaged table's own tree leads to comes before one found elsewhere
    // under the same key.
    std::stable_partition(own.begin(), own.end(),
                          [](const Page *page) { return !page->reachedFrom.isEmpty(); });
    found.own = rowsOf(own, *damaged);
    found.undecided = rowsOf(undecided, *damaged);
    found.strays = rowsOf(strays, *damaged);
    return found;
}

QList<pages::LeafRow> LostPages::rowsOf(const QList<const Page *> &pages,
                                        const StoredTree &table) const
{
    QList<pages::LeafRow> rows;
    for (const Page *page : pages)
        rows << page->rows;
    for (pages::LeafRow &row : rows) {
        // The types have served to choose the page; a large table's rows are many.
        row.serialTypes = {};
        for (qsizetype i = 0; i < row.values.size(); ++i) {
            const ColumnRule &column = table.columns[i];
            if (column.key)
                row.values[i] = row.rowid;
            else if (column.type == u"REAL" && row.values[i].typeId() == QMetaType::LongLong)
                row.values[i] = row.values[i].toDouble();
        }
    }
    return rows;
}

} // namespace tolvane::salvage
