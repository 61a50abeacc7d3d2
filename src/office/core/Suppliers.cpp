/*
 * Lists, checks, saves and deletes the suppliers. The check only reports, so the caller has to
 * refuse a blank name before postSupplier writes the row.
 */
#include "office/core/Suppliers.h"

#include "platform/core/Trim.h"
#include "refeditor/core/OrderedRows.h"
#include "refeditor/core/PostedRow.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace supplier = fields::suppliers;

Select suppliersOrder()
{
    // The order comes from the name index, not from an orderBy.
    return Select(indexes::suppliers::idxSupplierName);
}

int invalidSupplier(const Row &supplier)
{
    // Trimmed first, so a name of spaces alone counts as missing.
    return trimText(supplier.text(supplier::SupplierName)).isEmpty() ? 1 : 0;
}

QString blankSupplierNameMessage(bool adding)
{
    return adding ? QStringLiteral("Supplier Name cannot be blank [TL:L8732]")
                  : QStringLiteral("Supplier Name cannot be blank [TL:L8764]");
}

Result<qint32> postSupplier(CurrentRow &row)
{
    return refeditor::postCurrentRow(
        row, QStringLiteral("Unable to SAVE NEW supplier details [TL:L8739]"),
        QStringLiteral("Unable to UPDATE supplier details [TL:L8773]"));
}

Result<> deleteSupplier(qint32 key)
{
    if (const Result<> removed = Table(tables::suppliers).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to delete Supplier [TL:L8707]"));
    return {};
}

Result<PickerEntries> supplierEntries()
{
    // A failure is passed on as it comes, without a message of this step's own as stockMoveEntries
    // adds.
    return refeditor::orderedEntries(Table(tables::suppliers), suppliersOrder(),
                                     supplier::SupplierName);
}

} // namespace tolvane::office
