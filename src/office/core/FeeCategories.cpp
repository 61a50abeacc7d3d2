/*
 * Keeps the fee categories and their display order in FeesOrder. A store reads or creates the row,
 * fills it and writes it back; deleting and moving leave the renumbering to the refeditor helpers.
 * Callers check an entry with countInvalidFee first, since storeFee does not check it again.
 */
#include "office/core/FeeCategories.h"

#include "refeditor/core/OrderedRows.h"
#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"

namespace tolvane::office {

namespace fee = fields::fees;

Select feesInOrder()
{
    return Select(indexes::fees::feesnumbindex);
}

int countInvalidFee(const FeeEntry &fee)
{
    // Each bad entry adds one: a blank type with no amount but a good code gives 2. An amount of
    // exactly 0 is accepted.
    return int(fee.type.trimmed().isEmpty()) + int(fee.code.trimmed().isEmpty()) +
           int(!fee.amount || fee.amount->isNegative());
}

Result<qint32> storeFee(qint32 key, const FeeEntry &fee)
{
    const QString failed =
        key == 0 ? QStringLiteral("Unable to INSERT new record in Fees Table. [TL:L2592]")
                 : QStringLiteral("Unable to UPDATE Fees Table [TL:L2641]");
    const Table fees(tables::fees);
    Result<Row> row = refeditor::rowToStore(fees, key, failed);
    if (!row)
        return row.failure();
    if (key == 0) {
        const Result<int> count = fees.count();
        // A new category goes last: with four stored it gets 5. This relies on the order having no
        // gaps, which deleteFee keeps by closing them.
        if (!count)
            return count.failure().withMessage(failed);
        row->set(fee::FeesOrder, qint32(*count + 1));
    }
    row->set(fee::TypeofFee, fee.type);
    row->set(fee::FeeCode, fee.code);
    row->set(fee::FeeValue, fee.amount.value_or(Money()));
    return refeditor::storeRow(fees, *row, failed);
}

Result<> deleteFee(qint32 key)
{
    // The empty Select makes the whole table one numbered list, unlike grades, which are numbered
    // within their group.
    return refeditor::deleteAndCloseGap(
        Table(tables::fees), key, fee::FeesOrder, Select(),
        {QStringLiteral("Unable to delete Green Fee Record. [TL:L2484]"),
         QStringLiteral("Unable to perform the renumbering of the Green Fee Records. [TL:L2477]")});
}

Result<PickerEntries> feeMoveEntries()
{
    const Result<PickerEntries> entries =
        refeditor::orderedEntries(Table(tables::fees), feesInOrder(), fee::TypeofFee);
    if (!entries)
        return entries.failure().withMessage(
            QStringLiteral("Unable to load Fee Records into list box. [TL:L2546]"));
    return entries;
}

Result<> reorderFees(const QList<qint32> &keys)
{
    if (const Result<> renumbered =
            refeditor::renumberInOrder(Table(tables::fees), fee::FeesOrder, keys);
        !renumbered)
        return renumbered.failure().withMessage(
            QStringLiteral("Unable to update the Green Fees Table after move. [TL:L2734]"));
    return {};
}

} // namespace tolvane::office
