#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

#include <QList>

namespace tolvane::refeditor {

// Rows that the user keeps in a numbered order 1..n (fee categories, a group's grades): the
// order field holds each row's position within its set.

// The messages of a delete that closes the gap behind it.
struct OrderedDeleteMessages
{
    QString deleteFailed;      // the row was not deleted
    QString renumberingFailed; // the rows behind it could not be moved up
};

// Deletes the row with this key and moves every row of its set (the rows chosen by sameSet)
// that stood behind it up by one. One transaction, so that a failed renumbering cannot leave a
// gap or two rows of one number behind; a failed renumbering undoes the delete too.
Result<> deleteAndCloseGap(const Table &table, qint32 key, Field orderField, const Select &sameSet,
                           const OrderedDeleteMessages &messages);

// Numbers the rows with these keys 1..n in the given order, in one transaction. Rows are
// known by key, so two rows of the same text keep their own places.
Result<> renumberInOrder(const Table &table, Field orderField, const QList<qint32> &keys);

// Each row's text (textField) and key, in the order of the select: the entries of a move list.
Result<PickerEntries> orderedEntries(const Table &table, const Select &select, Field textField);

} // namespace tolvane::refeditor
