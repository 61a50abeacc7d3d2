#pragma once

#include "storage/core/PageFile.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Rows that a damaged table's tree no longer reaches: the table-leaf pages of the file that no
// intact table holds, each given to the damaged table whose columns its rows fit.
namespace tolvane::salvage {

// What a stored column allows, as the file declares it.
struct ColumnRule
{
    QString type; // INTEGER, REAL, TEXT, BLOB, ANY (upper case)
    bool notNull = false;
    bool key = false; // the INTEGER PRIMARY KEY: its value is the row id, the record holds NULL
};

// A table of the file: its name, root page and columns.
struct StoredTree
{
    QString name;
    quint32 root = 0;
    QList<ColumnRule> columns;
    bool strict = true; // a table without STRICT may hold any type in any column
};

// Whether a record of these serial types can be a row of the table: as many columns, each of
// a type the column takes.
bool fits(const StoredTree &table, const QList<quint64> &serialTypes);

// The rows found for one damaged table.
struct FoundRows
{
    QList<pages::LeafRow> own;       // on pages whose rows fit this table alone
    QList<pages::LeafRow> undecided; // on pages whose rows fit other damaged tables too
    QStringList sharedWith;          // those other tables
};

class LostPages
{
public:
    // Reads the file of the connection page by page, once its write-ahead log is written back.
    // The file must not change before the rows are taken but by the repairs that take them.
    // The failure says why the pages could not be read.
    static Result<LostPages> scan(QSqlDatabase &db);
    // The same over a file and its tables, as they were read from its schema.
    static Result<LostPages> scan(const QString &file, const QList<StoredTree> &tables);

    // The rows for the table, each page handed out once: a page that fits several damaged
    // tables goes, as undecided, to the first that asks. Values are as the engine reads them
    // (the key column holds the row id; a whole number in a REAL column is a real).
    FoundRows takeRows(const QString &table);

    // The damaged tables: those whose tree could not be walked whole.
    QStringList damagedTables() const;

    // Whether every intact leaf page of the table is among the pages handed out: the file's
    // pages were read and the table's tree is broken (a table whose tree is whole may still
    // have a damaged overflow page, and its leaves are not handed out).
    bool holdsLeavesOf(const QString &table) const;

private:
    struct Page
    {
        quint32 number = 0;
        QStringList fits;   // the damaged tables its rows fit, in schema order
        QString reachedFrom; // the damaged table whose remaining tree still leads to it
    };

    QList<pages::LeafRow> readRows(const QList<quint32> &numbers, const StoredTree &table) const;

    QString m_file;
    QList<StoredTree> m_damaged;
    QList<Page> m_pages;
    QSet<quint32> m_taken;
};

} // namespace tolvane::salvage
