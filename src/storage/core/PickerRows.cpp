#include "storage/core/PickerRows.h"

#include "storage/core/Table.h"

namespace tolvane {

DbExpected<PickerEntries> pickerEntries(QStringView table, const Select &select,
                                        QStringView textField)
{
    const DbExpected<QList<Row>> rows = Table(table).rows(select);
    if (!rows)
        return rows.error();
    PickerEntries result;
    for (const Row &row : *rows)
        result.append({row.text(textField), row.key()});
    return result;
}

} // namespace tolvane
