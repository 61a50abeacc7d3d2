#pragma once

#include "storage/core/TableDefinition.h"

#include <QList>
#include <QString>

// The definition script form of a table: the entries (header, fields, indexes, checks) that a
// table's definition procedure passes to the table engine, each a list of typed values in
// order.
namespace tolvane::script {

// One element of an entry: an integer, a short text (at most 255 characters) or a long text.
struct Value
{
    enum class Kind
    {
        Integer,
        ShortText,
        LongText,
    };
    Kind kind = Kind::Integer;
    qint32 integer = 0;
    QString text;

    static Value number(qint32 value) { return {Kind::Integer, value, {}}; }
    static Value shortText(const QString &value) { return {Kind::ShortText, 0, value}; }
    static Value longText(const QString &value) { return {Kind::LongText, 0, value}; }
    bool operator==(const Value &) const = default;
};

using Entry = QList<Value>;

// The first element of each entry.
enum EntryCode : qint32
{
    HeaderEntry = 1,
    FieldEntry = 2,
    IndexEntry = 3,
    CheckEntry = 4,
};

// Ends a key field list and each value byte list of a check entry.
inline constexpr qint32 EndOfList = -1;
// The number of the primary index, and of the last secondary index passed (the secondary
// indexes count downwards from 256 + n - 1).
inline constexpr qint32 PrimaryIndexNumber = 0;
inline constexpr qint32 LastSecondaryIndexNumber = 256;

// The bytes of a check value in the engine's little-endian form, trailing zero bytes left out
// but at least one kept: "C" is 67, True 1, a Long Integer 100 is 100.
QList<qint32> valueBytes(const FieldDefinition &field, const CheckValue &value);

// The bytes passed for a limit that is not set: the blank value 0, 0, 0, 128 of the 32-bit
// types (Long Integer, Date, Time, Autoincrement), 0 for the others.
QList<qint32> unsetBytes(const FieldDefinition &field);

// The number an index is passed with: 0 for the primary index, the secondary indexes counted
// downwards so that the last one passed has 256.
qint32 indexNumber(const TableDefinition &table, qsizetype indexPosition);

Entry headerEntry(const TableDefinition &table);
Entry fieldEntry(const FieldDefinition &field);
Entry indexEntry(const TableDefinition &table, qsizetype indexPosition);
Entry checkEntry(const TableDefinition &table, const CheckDefinition &check);

// Every entry of a table in the order its definition procedure passes them: the header, one
// entry per field, per index (the primary first) and per check (ascending field order).
QList<Entry> definitionScript(const TableDefinition &table);

} // namespace tolvane::script
