#include "cashbox/core/DeskPickers.h"

#include "platform/core/Table.h"

namespace tolvane::cashbox {

namespace {

DbExpected<PickerEntries> entries(QStringView table, const Select &select, QStringView textField)
{
    const DbExpected<QList<Row>> rows = Table(table).rows(select);
    if (!rows)
        return rows.error();
    PickerEntries result;
    for (const Row &row : *rows)
        result.append({row.text(textField), row.key()});
    return result;
}

} // namespace

DbExpected<PickerEntries> feeCategoryEntries()
{
    return entries(u"fees", Select(u"feesnumbindex"), u"TypeofFee");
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

DbExpected<PickerEntries> groupEntriesByName()
{
    return entries(u"groupnames", Select(u"idxClubName"), u"Clubname");
}

DbExpected<PickerEntries> stockCategoryEntries()
{
    return entries(u"stockcategories", Select(), u"StockCategories");
}

bool isReservedFeeCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    return trimmed == u"00" || trimmed == u"G" || trimmed == u"UN" || trimmed == u"PX";
}

} // namespace tolvane::cashbox
