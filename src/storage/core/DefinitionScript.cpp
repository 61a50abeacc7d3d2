/*
 * Flattens a table definition into entries of typed values. definitionScript walks the table's
 * fields, indexes and checks in their stored order and calls one builder for each; the builders
 * share no state and sort nothing, so the order of the definition is the order of the script.
 * Parts of varying length, the key fields and the check bytes, pass through appendList, which ends
 * them with EndOfList. A check's limits become bytes first, through valueBytes when set and
 * unsetBytes when not.
 */
#include "storage/core/DefinitionScript.h"

#include <QtEndian>
#include <limits>

namespace tolvane::script {

namespace {

// The empty short texts of the header (password) and of an index entry.
Value emptyText()
{
    return Value::shortText(QString());
}

template <typename T> QList<qint32> littleEndianBytes(T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    QList<qint32> list(bytes, bytes + sizeof(T));
    // Zeros go from the high end only, and one byte stays: 256 gives 0, 1, and 0 gives a single 0,
    // not an empty list.
    while (list.size() > 1 && list.last() == 0)
        list.removeLast();
    return list;
}

bool isThirtyTwoBit(FieldType type)
{
    switch (type) {
    case FieldType::LongInteger:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Autoincrement:
        return true;
    default:
        return false;
    }
}

void appendList(Entry &entry, const QList<qint32> &bytes)
{
    for (qint32 byte : bytes)
        entry << Value::number(byte);
    entry << Value::number(EndOfList);
}

} // namespace

QList<qint32> valueBytes(const FieldDefinition &field, const CheckValue &value)
{
    switch (value.kind) {
    case CheckValue::Kind::Text: {
        const QByteArray text = value.textValue.toLatin1();
        QList<qint32> list(text.begin(), text.end());
        // Where char is signed, a Latin-1 byte above 127 arrives negative: "ÿ" would be -1, the
        // same as EndOfList, and end the list early. The mask makes it 255.
        for (qint32 &byte : list)
            byte &= 0xFF;
        // An empty text gives one 0 byte, so that its list is not just the end mark.
        if (list.isEmpty())
            list << 0;
        return list;
    }
    case CheckValue::Kind::Logical:
        return {value.numberValue != 0 ? 1 : 0};
    case CheckValue::Kind::Number:
        break;
    }
    // Narrowed to 32 bits first, so that a Long Integer of -1 gives 255 four times, whatever the
    // width of numberValue.
    if (isThirtyTwoBit(field.type))
        return littleEndianBytes(qint32(value.numberValue));
    return littleEndianBytes(value.numberValue);
}

QList<qint32> unsetBytes(const FieldDefinition &field)
{
    if (isThirtyTwoBit(field.type))
        return littleEndianBytes(std::numeric_limits<qint32>::min());
    return {0};
}

qint32 indexNumber(const TableDefinition &table, qsizetype indexPosition)
{
    if (table.indexes[indexPosition].isPrimary())
        return PrimaryIndexNumber;
    // Counts the secondary indexes after this one: with a primary and three secondary indexes, the
    // secondary ones get 258, 257 and 256.
    qint32 laterSecondary = 0;
    for (qsizetype i = indexPosition + 1; i < table.indexes.size(); ++i)
        laterSecondary += table.indexes[i].isPrimary() ? 0 : 1;
    return LastSecondaryIndexNumber + laterSecondary;
}

Entry headerEntry(const TableDefinition &table)
{
    return {Value::number(HeaderEntry),
            Value::shortText(table.fileName),
            emptyText(),
            Value::shortText(table.languageDriver),
            Value::number(qint32(table.fields.size())),
            Value::number(qint32(table.indexes.size())),
            Value::number(qint32(table.checks.size())),
            Value::number(0),
            Value::number(0)};
}

Entry fieldEntry(const FieldDefinition &field)
{
    return {Value::number(FieldEntry),         Value::shortText(field.name),
            Value::number(qint32(field.type)), Value::number(0),
            Value::number(field.size),         Value::number(0)};
}

Entry indexEntry(const TableDefinition &table, qsizetype indexPosition)
{
    const IndexDefinition &index = table.indexes[indexPosition];
    Entry entry{Value::number(IndexEntry), Value::shortText(index.name), emptyText(), emptyText(),
                emptyText()};
    appendList(entry, index.keyFields);
    // The number of key fields is passed as well, although EndOfList already closes their list.
    entry << Value::number(indexNumber(table, indexPosition))
          << Value::number(qint32(index.keyFields.size())) << Value::number(0)
          << Value::number(2048) << Value::number(index.options);
    return entry;
}

Entry checkEntry(const TableDefinition &table, const CheckDefinition &check)
{
    // A check counts its field from 1 and the list from 0, so check.field must lie between 1 and
    // the number of fields.
    const FieldDefinition &field = table.fields[check.field - 1];
    const auto bytesOf = [&field](const std::optional<CheckValue> &value) {
        return value ? valueBytes(field, *value) : unsetBytes(field);
    };
    Entry entry{Value::number(CheckEntry), Value::number(check.field),
                Value::number(check.flags())};
    appendList(entry, bytesOf(check.minimum));
    appendList(entry, bytesOf(check.maximum));
    appendList(entry, bytesOf(check.defaultValue));
    // No field has a picture: the picture is a text of one character of code 0.
    entry << Value::longText(QString(QChar(0))) << emptyText() << Value::number(0);
    return entry;
}

QList<Entry> definitionScript(const TableDefinition &table)
{
    QList<Entry> entries{headerEntry(table)};
    for (const FieldDefinition &field : table.fields)
        entries << fieldEntry(field);
    // By position, since an index's number depends on those that follow it.
    for (qsizetype i = 0; i < table.indexes.size(); ++i)
        entries << indexEntry(table, i);
    for (const CheckDefinition &check : table.checks)
        entries << checkEntry(table, check);
    return entries;
}

} // namespace tolvane::script
