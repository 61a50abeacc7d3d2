#pragma once

#include "storage/core/Result.h"

#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

// Reading an SQLite database file page by page, without the engine: the database header, the
// b-tree pages of tables, their cells and records, overflow chains and the freelist. The repair
// needs this where a table's upper pages are destroyed: the engine then reaches none of the
// rows below them, though the leaf pages that hold the rows are intact.
namespace tolvane::pages {

// The page types of a b-tree page (its first header byte).
enum PageType : quint8
{
    IndexInterior = 0x02,
    TableInterior = 0x05,
    IndexLeaf = 0x0A,
    TableLeaf = 0x0D,
};

// One row of a table-leaf page: its row id, the serial type of each column as the record
// header gives it, and the values.
struct LeafRow
{
    qint64 rowid = 0;
    QList<quint64> serialTypes;
    QVariantList values;
};

// The pages a walk from a table's root reached, and whether every page on the way was a page
// of the kind the tree needs there (interior table pages down to table leaves).
struct TreeWalk
{
    QSet<quint32> pages;
    QSet<quint32> leaves;
    bool whole = true;
};

class PageFile
{
public:
    // Opens the file read-only; the failure says why when it is no database file of a known
    // page size.
    Result<> open(const QString &path);

    quint32 pageCount() const { return m_pageCount; }
    quint32 pageSize() const { return m_pageSize; }

    // The type byte of a page (0 for a page outside the file).
    quint8 pageType(quint32 page) const;

    // The rows of a table-leaf page; false when the page is not one or its header or cell
    // pointers do not hold together. A row whose record cannot be read whole (an overflow
    // page missing or out of the file, a header that does not match the body) is left out.
    bool readTableLeaf(quint32 page, QList<LeafRow> *rows) const;

    TreeWalk walkTableTree(quint32 root) const;

    // The pages on the freelist: they may still hold the rows of what was deleted.
    QSet<quint32> freelistPages() const { return freelist().pages; }

    // The freelist as far as it can be followed, and whether it holds together: every trunk
    // and leaf a page of the file, no page twice, as many pages as the header counts.
    struct Freelist
    {
        QSet<quint32> pages;
        bool whole = true;
    };
    Freelist freelist() const;

private:
    const uchar *page(quint32 number) const;
    // Where the b-tree header of a page starts: after the database header on page 1.
    static int headerOffset(quint32 number) { return number == 1 ? 100 : 0; }
    bool readPayload(const uchar *cell, const uchar *pageEnd, quint64 size, QByteArray *payload)
        const;
    bool readRecord(const QByteArray &payload, LeafRow *row) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    quint32 m_pageSize = 0;
    quint32 m_usable = 0;
    quint32 m_pageCount = 0;
    quint32 m_encoding = 1; // 1 UTF-8, 2 UTF-16le, 3 UTF-16be
};

} // namespace tolvane::pages
