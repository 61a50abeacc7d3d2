/*
 * Both overloads, by id and by name, share one template, which reads the selected rows in full
 * before it builds the list and passes a failed read on as it is.
 */
#include "storage/core/PickerRows.h"

#include "storage/core/Table.h"

namespace tolvane {

namespace {

template <typename TableName, typename FieldName>
Result<PickerEntries> entries(TableName table, const Select &select, FieldName textField)
{
    const Result<QList<Row>> rows = Table(table).rows(select);
    if (!rows)
        return rows.failure();
    PickerEntries result;
    // A select that matches no row gives an empty list, which is a success.
    for (const Row &row : *rows)
        result.append({row.text(textField), row.key()});
    return result;
}

} // namespace

Result<PickerEntries> pickerEntries(TableId table, const Select &select, Field textField)
{
    return entries(table, select, textField);
}

Result<PickerEntries> pickerEntries(QStringView table, const Select &select, QStringView textField)
{
    return entries(table, select, textField);
}

} // namespace tolvane
