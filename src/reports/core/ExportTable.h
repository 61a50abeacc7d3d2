#pragma once

#include "storage/core/Row.h"
#include "storage/core/TableDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tolvane::reports {

// The export's choices that shape the heading line.
struct ExportHeading
{
    bool fieldNames = true; // a first line naming the columns
    bool colons = false;    // each name followed by ":"
    bool captions = false;  // the names the filter shows ("Junior or Senior") for the fields'
};

struct ExportColumn
{
    QString name;    // the field's own name
    QString caption; // the name the filter shows
    FieldType type;
};

// The rows of the custom member report as the export writes them: every column of the result
// but the picture, which no export format can hold, the values in their program types.
struct ExportTable
{
    QList<ExportColumn> columns;
    QList<QVariantList> rows;

    // The heading line's texts; empty when no field names are wanted.
    QStringList heading(const ExportHeading &options) const;
};

// The export of rows of the member table.
ExportTable memberExportTable(const QList<Row> &members);

// A value in the export's default format for its column: dates dd/MM/yyyy, times hh:mm, date
// and time dd/MM/yyyy hh:mm, whole numbers "#,###,##0", numbers "#,###,##0.00", money
// "00.00£", Booleans True and False; an empty field gives an empty text.
QString exportText(FieldType type, const QVariant &value);

} // namespace tolvane::reports
