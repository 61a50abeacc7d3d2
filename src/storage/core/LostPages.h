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
    // On pages no tree leads to, while the file holds pages an earlier repair cut loose: they
    // may be rows of that repair's old tree, and are never taken for current ones.
    QList<pages::LeafRow> strays;
};

class LostPages
{
public:
    // Whether the rows of a leaf page that no tree of the file leads to may be taken as the
    // table's: not while the file still holds pages an earlier repair cut loose, which hold
    // rows of an old tree; they are then handed out as strays.
    enum class Strays
    {
        Taken,
        Refused,
    };

    // Reads the file of the connection page by page, once its write-ahead log is written back.
    // The rows of the pages are read at once: the file may be replaced by the first repair.
    // The failure says why the pages could not be read.
    static Result<LostPages> scan(QSqlDatabase &db, Strays strays = Strays::Taken);
    // The same over a file and its tables, as they were read from its schema.
    static Result<LostPages> scan(const QString &file, const QList<StoredTree> &tables,
                                  Strays strays = Strays::Taken);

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

    // Whether the file's list of unused pages holds together; a file whose list is broken
    // would hand out a page in use, or fail, at the next page a write needs.
    bool freelistWhole() const { return m_freelistWhole; }

private:
    struct Page
    {
        quint32 number = 0;
        QStringList fits;   // the damaged tables its rows fit, in schema order
        QString reachedFrom; // the damaged table whose remaining tree still leads to it
        bool stray = false;  // no tree leads to it, and strays are refused
        // Read at the scan, so that a repair that puts a new file in place of the scanned one
        // leaves the rows of the tables repaired after it as they were found.
        QList<pages::LeafRow> rows;
    };

    QList<pages::LeafRow> rowsOf(const QList<const Page *> &pages, const StoredTree &table) const;

    QList<StoredTree> m_damaged;
    bool m_freelistWhole = true;
    QList<Page> m_pages;
    QSet<quint32> m_taken;
};

} // namespace tolvane::salvage
