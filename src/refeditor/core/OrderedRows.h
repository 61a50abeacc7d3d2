#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

#include <QList>

namespace tolvane::refeditor {

// Rows that the user keeps in a numbered order 1..n (fee categories, a group's grades): the
// order field holds each row's position within its set.

// What a delete that closes the gap behind it reports.
struct OrderedDelete
{
    enum class Failed
    {
        Nothing,
        Delete,      // the row was not deleted
        Renumbering, // the rows behind it could not be moved up; the delete was undone too
    };

    Failed failed = Failed::Nothing;
    DbError error;

    bool ok() const { return failed == Failed::Nothing; }

    // What a plain delete of a row outside any order reports.
    static OrderedDelete of(const DbResult &deleted)
    {
        return deleted ? OrderedDelete() : OrderedDelete{Failed::Delete, deleted.error()};
    }
};

// Deletes the row with this key and moves every row of its set (the rows chosen by sameSet)
// that stood behind it up by one. One transaction, so that a failed renumbering cannot leave a
// gap or two rows of one number behind.
OrderedDelete deleteAndCloseGap(const Table &table, qint32 key, QStringView orderField,
                                const Select &sameSet);

// Numbers the rows with these keys 1..n in the given order, in one transaction. Rows are
// known by key, so two rows of the same text keep their own places.
DbResult renumberInOrder(const Table &table, QStringView orderField, const QList<qint32> &keys);

// Each row's text (textField) and key, in the order of the select: the entries of a move list.
DbExpected<PickerEntries> orderedEntries(const Table &table, const Select &select,
                                         QStringView textField);

} // namespace tolvane::refeditor
