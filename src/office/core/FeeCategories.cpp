#include "office/core/FeeCategories.h"

#include "refeditor/core/RowToStore.h"

namespace tolvane::office {

using refeditor::OrderedDelete;

namespace {

Table fees()
{
    return Table(u"fees");
}

DbExpected<qint32> post(Row &row, const FeeEntry &fee)
{
    row.set(u"TypeofFee", fee.type);
    row.set(u"FeeCode", fee.code);
    row.set(u"FeeValue", fee.amount.value_or(Money()));
    return fees().post(row);
}

} // namespace

Select feesInOrder()
{
    return Select(u"feesnumbindex");
}

int countInvalidFee(const FeeEntry &fee)
{
    return int(fee.type.trimmed().isEmpty()) + int(fee.code.trimmed().isEmpty()) +
           int(!fee.amount || fee.amount->isNegative());
}

DbExpected<qint32> addFee(const FeeEntry &fee)
{
    const DbExpected<int> count = fees().count();
    if (!count)
        return count.error();
    Row row = fees().newRow();
    row.set(u"FeesOrder", qint32(*count + 1));
    return post(row, fee);
}

DbResult updateFee(qint32 key, const FeeEntry &fee)
{
    DbExpected<Row> row = refeditor::rowToStore(fees(), key);
    if (!row)
        return row.error();
    return post(*row, fee).result();
}

OrderedDelete deleteFee(qint32 key)
{
    return refeditor::deleteAndCloseGap(fees(), key, u"FeesOrder", Select());
}

DbExpected<PickerEntries> feeMoveEntries()
{
    return refeditor::orderedEntries(fees(), feesInOrder(), u"TypeofFee");
}

DbResult reorderFees(const QList<qint32> &keys)
{
    return refeditor::renumberInOrder(fees(), u"FeesOrder", keys);
}

} // namespace tolvane::office
