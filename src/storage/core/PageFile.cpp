/*
 * Decodes SQLite pages straight from a read-only mapping of the file, without the engine, so that
 * rows can still be read where a tree is broken. A successful open comes first: it sets the
 * mapping, page size, usable size, page count and text encoding that the other methods work with.
 * Page numbers found in the file go through page, which gives null outside the counted pages.
 * readTableLeaf finds the cells of a leaf, readPayload gathers a record's bytes and readRecord
 * splits them into values, while walkTableTree and freelist follow page numbers and report whether
 * the structure held together.
 */
#include "storage/core/PageFile.h"

#include <QStringDecoder>
#include <cstring>

namespace tolvane::pages {

namespace {

quint32 bigEndian(const uchar *p, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

// A variable-length integer: up to eight bytes of seven bits each, high bit set while more
// follow, and a ninth byte of eight bits. Returns its length, 0 when it runs past `end`.
int readVarint(const uchar *p, const uchar *end, quint64 *value)
{
    quint64 result = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= end)
            return 0;
        if (i == 8) {
            *value = (result << 8) | p[i];
            return 9;
        }
        // The bytes 0x81 0x00 give 1, then 1 * 128 + 0 = 128, with a length of 2.
        result = (result << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
            *value = result;
            return i + 1;
        }
    }
    return 0;
}

// The bytes a value of the serial type takes in the record body.
quint64 contentSize(quint64 serialType)
{
    static constexpr quint8 fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (serialType < 10)
        return fixed[serialType];
    // From 12 on, even types are blobs and odd ones text: 18 and 19 both take 3 bytes. Types 10
    // and 11 would wrap below zero here, so readRecord refuses them before it asks.
    return (serialType - 12) / 2;
}

qint64 signedValue(const uchar *p, int bytes)
{
    // Starting from all ones when the top bit is set keeps the sign of a number shorter than eight
    // bytes: 0xFE gives -2, not 254.
    quint64 value = (p[0] & 0x80) ? ~quint64(0) : 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return qint64(value);
}

} // namespace

Result<> PageFile::open(const QString &path)
{
    const auto refused = [](const QString &why) -> Result<> {
        return DataError{DataError::Kind::Database, {}, {}, why};
    };
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return refused(m_file.errorString());
    m_size = m_file.size();
    // The file header takes 100 bytes; a shorter file is not mapped, so the fixed offsets read
    // below lie inside the mapping.
    m_data = m_size >= 100 ? m_file.map(0, m_size) : nullptr;
    // The sixteenth byte compared is the literal's closing zero, which belongs to the signature.
    if (!m_data || std::memcmp(m_data, "SQLite format 3", 16) != 0)
        return refused(QStringLiteral("%1 is not a database file").arg(path));
    m_pageSize = bigEndian(m_data + 16, 2);
    // 65536 does not fit in two bytes, so the format stores it as 1.
    if (m_pageSize == 1)
        m_pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0. Byte 20 is the
    // space reserved at the end of each page, which m_usable leaves out.
    if (m_pageSize < 512 || (m_pageSize & (m_pageSize - 1)) != 0 || m_data[20] >= m_pageSize)
        return refused(QStringLiteral("%1 gives no valid page size").arg(path));
    m_usable = m_pageSize - m_data[20];
    // The page count in the header holds only when the file was last written by an engine that
    // keeps it (its change counter matches the version-valid-for number); else the file size
    // decides. Pages past the count are not part of the database.
    const quint32 pagesInFile = quint32(m_size / m_pageSize);
    const quint32 counted = bigEndian(m_data + 28, 4);
    const bool countValid = counted > 0 && bigEndian(m_data + 24, 4) == bigEndian(m_data + 92, 4);
    // The smaller count keeps page inside the mapping when the file is shorter than its header
    // says.
    m_pageCount = countValid ? qMin(counted, pagesInFile) : pagesInFile;
    // 1 is UTF-8, 2 UTF-16 little-endian and 3 UTF-16 big-endian; other values are read as UTF-8.
    m_encoding = bigEndian(m_data + 56, 4);
    if (m_encoding < 1 || m_encoding > 3)
        m_encoding = 1;
    return {};
}

const uchar *PageFile::page(quint32 number) const
{
    if (number < 1 || number > m_pageCount)
        return nullptr;
    // Pages count from 1, and the 64-bit product keeps offsets past 4 GB from wrapping.
    return m_data + qint64(number - 1) * m_pageSize;
}

quint8 PageFile::pageType(quint32 number) const
{
    const uchar *p = page(number);
    return p ? p[headerOffset(number)] : 0;
}

bool PageFile::readPayload(const uchar *cell, const uchar *pageEnd, quint64 size,
                           QByteArray *payload) const
{
    // How much of the payload a table-leaf cell keeps on its own page; the rest follows in a
    // chain of overflow pages, each starting with the number of the next.
    const quint64 most = m_usable - 35;
    quint64 local = size;
    if (size > most) {
        // With 4096 usable bytes, most is 4061 and least 489. A payload of 5000 gives 489 + 4511 %
        // 4092 = 908 local bytes, and the other 4092 fill one overflow page exactly. A payload of
        // 4500 gives a spread of 4500, past most, so only 489 stay local.
        const quint64 least = (quint64(m_usable) - 12) * 32 / 255 - 23;
        const quint64 spread = least + (size - least) % (m_usable - 4);
        local = spread <= most ? spread : least;
    }
    // The size comes from the file, so one larger than all its pages together is refused before
    // resize would allocate it.
    if (cell + local > pageEnd || (local < size && cell + local + 4 > pageEnd) ||
        size > quint64(m_pageCount) * m_usable)
        return false;
    payload->resize(qsizetype(size));
    std::memcpy(payload->data(), cell, local);
    quint64 done = local;
    quint32 next = local < size ? bigEndian(cell + local, 4) : 0;
    // A chain can be no longer than the file has pages: a loop ends there.
    for (quint32 steps = 0; done < size; ++steps) {
        // Page 0 marks the end of a chain and gives null here, so a chain that ends before all
        // bytes are read fails.
        const uchar *overflow = page(next);
        if (!overflow || steps >= m_pageCount)
            return false;
        const quint64 chunk = qMin<quint64>(size - done, m_usable - 4);
        std::memcpy(payload->data() + done, overflow + 4, chunk);
        done += chunk;
        next = bigEndian(overflow, 4);
    }
    return true;
}

bool PageFile::readRecord(const QByteArray &payload, LeafRow *row) const
{
    const auto *start = reinterpret_cast<const uchar *>(payload.constData());
    const uchar *end = start + payload.size();
    quint64 headerSize = 0;
    int used = readVarint(start, end, &headerSize);
    // The header size counts its own varint, so it can be neither smaller than that nor larger
    // than the payload.
    if (used == 0 || headerSize < quint64(used) || headerSize > quint64(payload.size()))
        return false;
    const uchar *types = start + used;
    const uchar *headerEnd = start + headerSize;
    // Each type takes at least one header byte, so the header size is an upper bound for the
    // number of columns.
    row->serialTypes.reserve(qsizetype(headerSize));
    row->values.reserve(qsizetype(headerSize));
    quint64 body = headerSize;
    while (types < headerEnd) {
        quint64 serialType = 0;
        used = readVarint(types, headerEnd, &serialType);
        if (used == 0 || serialType == 10 || serialType == 11)
            return false;
        types += used;
        row->serialTypes << serialType;
        body += contentSize(serialType);
    }
    // Header and values must fill the payload exactly: a 3-byte header with types 1 and 19 needs 3
    // + 1 + 3 = 7 bytes.
    if (body != quint64(payload.size()))
        return false;

    const uchar *value = headerEnd;
    for (const quint64 serialType : std::as_const(row->serialTypes)) {
        const auto size = qsizetype(contentSize(serialType));
        if (serialType == 0) {
            row->values << QVariant();
        } else if (serialType <= 6) {
            row->values << QVariant(signedValue(value, int(size)));
        } else if (serialType == 7) {
            // The bits are put together as a number first, so that the double comes out right
            // whatever the machine's byte order.
            const quint64 bits = (quint64(bigEndian(value, 4)) << 32) | bigEndian(value + 4, 4);
            double real = 0;
            std::memcpy(&real, &bits, sizeof real);
            row->values << QVariant(real);
        } else if (serialType <= 9) {
            // Types 8 and 9 are the constants 0 and 1 and take no bytes in the body.
            row->values << QVariant(qint64(serialType - 8));
        } else if (serialType % 2 == 0) {
            row->values << QVariant(QByteArray(reinterpret_cast<const char *>(value), size));
        } else {
            const QByteArray bytes(reinterpret_cast<const char *>(value), size);
            if (m_encoding == 1) {
                row->values << QVariant(QString::fromUtf8(bytes));
            } else {
                QStringDecoder decode(m_encoding == 2 ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
                row->values << QVariant(QString(decode(bytes)));
            }
        }
        value += size;
    }
    return true;
}

// False means that the page is no table leaf or its cell layout is broken; rows appended before
// the break was met stay in the list, so it should then be dropped.
bool PageFile::readTableLeaf(quint32 number, QList<LeafRow> *rows) const
{
    const uchar *p = page(number);
    const int header = headerOffset(number);
    if (!p || p[header] != TableLeaf)
        return false;
    const uchar *pageEnd = p + m_usable;
    const quint32 cells = bigEndian(p + header + 3, 2);
    const int pointers = header + 8;
    if (pointers + 2 * cells > m_usable)
        return false;
    for (quint32 i = 0; i < cells; ++i) {
        const quint32 offset = bigEndian(p + pointers + 2 * i, 2);
        // A cell can start neither inside the header and pointer array nor past the usable part of
        // the page.
        if (offset < quint32(pointers + 2 * cells) || offset >= m_usable)
            return false;
        const uchar *cell = p + offset;
        quint64 size = 0;
        quint64 rowid = 0;
        const int sizeLength = readVarint(cell, pageEnd, &size);
        const int rowidLength = sizeLength ? readVarint(cell + sizeLength, pageEnd, &rowid) : 0;
        if (rowidLength == 0)
            return false;
        LeafRow row;
        row.rowid = qint64(rowid);
        QByteArray payload;
        // A row whose overflow chain or record cannot be read is left out, and the rest of the
        // page is still read.
        if (readPayload(cell + sizeLength + rowidLength, pageEnd, size, &payload) &&
            readRecord(payload, &row))
            rows->append(row);
    }
    return true;
}

TreeWalk PageFile::walkTableTree(quint32 root) const
{
    TreeWalk walk;
    QList<quint32> waiting{root};
    while (!waiting.isEmpty()) {
        const quint32 number = waiting.takeLast();
        const uchar *p = page(number);
        // A page met twice means a loop or a shared child. Skipping it ends the walk, while the
        // other branches are still followed, so that the leaves of a damaged tree are found as far
        // as possible.
        if (!p || walk.pages.contains(number)) {
            walk.whole = false;
            continue;
        }
        walk.pages.insert(number);
        const int header = headerOffset(number);
        if (p[header] == TableLeaf) {
            walk.leaves.insert(number);
            continue;
        }
        if (p[header] != TableInterior) {
            walk.whole = false;
            continue;
        }
        const quint32 cells = bigEndian(p + header + 3, 2);
        const int pointers = header + 12;
        if (pointers + 2 * cells > m_usable) {
            walk.whole = false;
            continue;
        }
        // An interior header is 12 bytes long, and its last four hold the rightmost child, which
        // has no cell of its own.
        waiting << bigEndian(p + header + 8, 4);
        for (quint32 i = 0; i < cells; ++i) {
            const quint32 offset = bigEndian(p + pointers + 2 * i, 2);
            if (offset < quint32(pointers + 2 * cells) || offset + 4 > m_usable) {
                walk.whole = false;
                // Children queued before the bad offset are still visited; those after it are not.
                break;
            }
            waiting << bigEndian(p + offset, 4);
        }
    }
    return walk;
}

PageFile::Freelist PageFile::freelist() const
{
    Freelist list;
    const auto add = [&](quint32 number) {
        // Page 1 holds the file header and the schema's root, so it can never be unused. A number
        // listed twice breaks the list as well.
        const bool fresh = number >= 2 && number <= m_pageCount && !list.pages.contains(number);
        list.whole = list.whole && fresh;
        if (fresh)
            list.pages.insert(number);
        return fresh;
    };
    // Each trunk page holds the number of the next trunk, a count, and that many leaf pages.
    for (quint32 trunk = bigEndian(m_data + 32, 4); trunk != 0;) {
        // A trunk already seen stops the loop here, so a circular list ends.
        if (!add(trunk))
            break;
        const uchar *p = page(trunk);
        const quint32 count = bigEndian(p + 4, 4);
        // With 4096 usable bytes a trunk has room for (4096 - 8) / 4 = 1022 leaf numbers; a larger
        // count would read past its end.
        if (count > (m_usable - 8) / 4) {
            list.whole = false;
            break;
        }
        for (quint32 i = 0; i < count; ++i)
            add(bigEndian(p + 8 + 4 * i, 4));
        trunk = bigEndian(p, 4);
    }
    // The header's total counts trunks and leaves alike: one trunk with three leaves must be
    // stored as 4.
    list.whole = list.whole && quint32(list.pages.size()) == bigEndian(m_data + 36, 4);
    return list;
}

} // namespace tolvane::pages
