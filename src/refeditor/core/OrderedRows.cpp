#include "refeditor/core/OrderedRows.h"

namespace tolvane::refeditor {

OrderedDelete deleteAndCloseGap(const Table &table, qint32 key, QStringView orderField,
                                const Select &sameSet)
{
    TransactionScope transaction;
    if (!transaction)
        return {OrderedDelete::Failed::Delete, transaction.error()};
    const DbExpected<std::optional<Row>> found = table.get(key);
    if (!found)
        return {OrderedDelete::Failed::Delete, found.error()};
    if (!*found)
        return {OrderedDelete::Failed::Delete,
                DbError{DbError::Kind::NotFound, table.name(), {}, {}}};
    const qint32 position = (*found)->integer(orderField);
    if (const DbResult removed = table.remove(key); !removed)
        return {OrderedDelete::Failed::Delete, removed.error()};
    Select behind = sameSet;
    behind.where(orderField, Select::Compare::Greater, position);
    if (const DbExpected<int> moved = table.add(orderField, -1, behind); !moved)
        return {OrderedDelete::Failed::Renumbering, moved.error()};
    if (const DbResult committed = transaction.commit(); !committed)
        return {OrderedDelete::Failed::Renumbering, committed.error()};
    return {};
}

DbResult renumberInOrder(const Table &table, QStringView orderField, const QList<qint32> &keys)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const DbExpected<std::optional<Row>> found = table.get(keys.at(i));
        if (!found)
            return found.error();
        if (!*found)
            return DbError{DbError::Kind::NotFound, table.name(), {}, {}};
        Row row = **found;
        row.set(orderField, qint32(i + 1));
        if (const DbExpected<qint32> posted = table.post(row); !posted)
            return posted.error();
    }
    return transaction.commit();
}

DbExpected<PickerEntries> orderedEntries(const Table &table, const Select &select,
                                         QStringView textField)
{
    const DbExpected<QList<Row>> rows = table.rows(select);
    if (!rows)
        return rows.error();
    PickerEntries entries;
    for (const Row &row : *rows)
        entries.append({row.text(textField), row.key()});
    return entries;
}

} // namespace tolvane::refeditor
