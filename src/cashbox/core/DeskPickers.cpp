#include "cashbox/core/DeskPickers.h"

#include "cashbox/core/DeskCodes.h"
#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

DbExpected<PickerEntries> feeCategoryEntries()
{
    return pickerEntries(u"fees", Select(u"feesnumbindex"), u"TypeofFee");
}

DbExpected<PickerEntries> prepaidFeeEntries()
{
    const DbExpected<QList<Row>> rows = Table(u"fees").rows(Select(u"feesnumbindex"));
    if (!rows)
        return rows.error();
    PickerEntries result;
    for (const Row &row : *rows) {
        if (row.money(u"FeeValue") > Money())
            result.append({row.text(u"TypeofFee"), row.key()});
    }
    return result;
}

DbExpected<PickerEntries> stockCategoryEntries()
{
    return pickerEntries(u"stockcategories", Select(), u"StockCategories");
}

bool isReservedFeeCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    return trimmed == BookingCode::Owed || trimmed == BookingCode::Guest ||
           trimmed == BookingCode::Unlisted || trimmed == BookingCode::Prepaid;
}

} // namespace tolvane::cashbox
