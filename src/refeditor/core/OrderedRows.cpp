/*
 * Keeps the position numbers of ordered rows free of gaps when a row is deleted or the order
 * changes, and lists such rows for a picker. Both writing functions work inside a TransactionScope
 * and commit as their last step, so an early return on failure leaves the transaction uncommitted.
 */
#include "refeditor/core/OrderedRows.h"

namespace tolvane::refeditor {

Result<> deleteAndCloseGap(const Table &table, qint32 key, Field orderField, const Select &sameSet,
                           const OrderedDeleteMessages &messages)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(messages.deleteFailed);
    const Result<std::optional<Row>> found = table.get(key);
    if (!found)
        return found.failure().withMessage(messages.deleteFailed);
    if (!*found)
        return Failure(DataError{DataError::Kind::NotFound, table.name(), {}, {}})
            .withMessage(messages.deleteFailed);
    // The position must be read before the row is removed, since it decides which rows move.
    const qint32 position = (*found)->integer(orderField);
    if (const Result<> removed = table.remove(key); !removed)
        return removed.failure().withMessage(messages.deleteFailed);
    // Narrows the set to the rows behind the gap: deleting position 2 of 1, 2, 3, 4 turns 3 and 4
    // into 2 and 3.
    Select behind = sameSet;
    behind.where(orderField, Select::Compare::Greater, position);
    if (const Result<int> moved = table.add(orderField, -1, behind); !moved)
        return moved.failure().withMessage(messages.renumberingFailed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(messages.renumberingFailed);
    return {};
}

Result<> renumberInOrder(const Table &table, Field orderField, const QList<qint32> &keys)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Result<std::optional<Row>> found = table.get(keys.at(i));
        if (!found)
            return found.failure();
        // A key whose row is gone stops the whole renumbering, as skipping it would leave a gap.
        if (!*found)
            return DataError{DataError::Kind::NotFound, table.name(), {}, {}};
        Row row = **found;
        // Positions start at 1, so keys 7, 3, 9 get 1, 2, 3.
        row.set(orderField, qint32(i + 1));
        if (const Result<qint32> posted = table.post(row); !posted)
            return posted.failure();
    }
    return transaction.commit();
}

Result<PickerEntries> orderedEntries(const Table &table, const Select &select, Field textField)
{
    const Result<QList<Row>> rows = table.rows(select);
    if (!rows)
        return rows.failure();
    PickerEntries entries;
    for (const Row &row : *rows)
        entries.append({row.text(textField), row.key()});
    return entries;
}

} // namespace tolvane::refeditor
