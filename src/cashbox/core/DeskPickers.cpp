/*
 * Builds the picker lists from the fees and stock category tables, handing a failed read back to
 * the caller, and tells which fee codes the desk reserves.
 */
#include "cashbox/core/DeskPickers.h"

#include "cashbox/core/DeskCodes.h"
#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<PickerEntries> feeCategoryEntries()
{
    return pickerEntries(tables::fees, Select(indexes::fees::feesnumbindex),
                         fields::fees::TypeofFee);
}

Result<PickerEntries> prepaidFeeEntries()
{
    const Result<QList<Row>> rows = Table(tables::fees).rows(Select(indexes::fees::feesnumbindex));
    if (!rows)
        return rows.failure();
    PickerEntries result;
    for (const Row &row : *rows) {
        // Filtered here after the read, so the index order is kept; categories at zero or below
        // are left out, and the list may be empty.
        if (row.money(fields::fees::FeeValue) > Money())
            result.append({row.text(fields::fees::TypeofFee), row.key()});
    }
    return result;
}

Result<PickerEntries> stockCategoryEntries()
{
    return pickerEntries(tables::stockcategories, Select(),
                         fields::stockcategories::StockCategories);
}

bool isReservedFeeCode(const QString &code)
{
    // Spaces around the code do not matter, so " G " is reserved as well.
    const QString trimmed = code.trimmed();
    return trimmed == BookingCode::Owed || trimmed == BookingCode::Guest ||
           trimmed == BookingCode::Unlisted || trimmed == BookingCode::Prepaid;
}

} // namespace tolvane::cashbox
