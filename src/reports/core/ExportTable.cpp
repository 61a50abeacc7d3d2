/*
 * Turns member rows into a table of typed values and turns those values into text. The columns
 * come from the table definition, not from the rows, so a report without members still has its
 * headings. Values keep their types in the table, and exportText formats one only when given its
 * column's type.
 */
#include "reports/core/ExportTable.h"

#include "platform/core/Formats.h"
#include "reports/core/FilterFields.h"
#include "storage/core/Fields.h"
#include "storage/core/Money.h"

namespace tolvane::reports {

QStringList ExportTable::heading(const ExportHeading &options) const
{
    QStringList texts;
    if (!options.fieldNames)
        return texts;
    for (const ExportColumn &column : columns)
        texts << (options.captions ? column.caption : column.name) +
                     (options.colons ? QStringLiteral(":") : QString());
    return texts;
}

ExportTable memberExportTable(const QList<Row> &members)
{
    ExportTable table;
    const TableDefinition &definition = tables::personaldetails.definition();
    // Definition positions of the columns taken, needed because skipping a picture shifts the
    // rest: with five fields and a picture at 2, kept is 0, 1, 3, 4, and column 2 holds field 3.
    // Columns and row values both follow this order, so they match by index.
    QList<int> kept;
    for (int i = 0; i < definition.fields.size(); ++i) {
        const FieldDefinition &field = definition.fields[i];
        if (field.type == FieldType::Graphic)
            continue;
        // Fields not offered for filtering, such as the member number, have no caption and fall
        // back on their own name.
        const FilterField *offered = findFilterField(field.name);
        table.columns.append({field.name, offered ? offered->caption : field.name, field.type});
        kept << i;
    }
    for (const Row &member : members) {
        QVariantList values;
        for (const int i : kept)
            values << member.value(
                Field(tables::personaldetails.position(), i, definition.fields[i].name));
        table.rows.append(values);
    }
    return table;
}

QString exportText(FieldType type, const QVariant &value)
{
    // Must come before the switch: a null would otherwise convert to 0 or False and look like a
    // real value.
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return value.toTime().toString(QStringLiteral("hh:mm"));
    case FieldType::Timestamp:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return formatMask(QStringLiteral("#,###,##0"), value.toDouble());
    case FieldType::Number:
        return formatMask(QStringLiteral("#,###,##0.00"), value.toDouble());
    case FieldType::Money:
        return formatMask(QStringLiteral("00.00£"), value.value<Money>());
    case FieldType::Logical:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Alpha:
    case FieldType::Memo:
    case FieldType::Graphic:
        break;
    }
    return value.toString();
}

} // namespace tolvane::reports
