#pragma once

#include "refeditor/core/OrderedRows.h"
#include "storage/core/Money.h"

#include <QString>
#include <optional>

namespace tolvane::office {

// The session fee categories the cashbox offers at the desk, kept in a display order 1..n
// (FeesOrder).

struct FeeEntry
{
    QString type; // TypeofFee
    QString code; // FeeCode; any code that is not blank will do, reserved ones included
    std::optional<Money> amount; // FeeValue; nullopt when the box holds no amount
};

// The fee list in display order.
Select feesInOrder();

// The entries that cannot be stored: a blank type, a blank code, an amount below 0 (or none).
int countInvalidFee(const FeeEntry &fee);

// Stores a new category at the end of the order.
DbExpected<qint32> addFee(const FeeEntry &fee);
DbResult updateFee(qint32 key, const FeeEntry &fee);
// Deletes a category; the ones behind it move up.
refeditor::OrderedDelete deleteFee(qint32 key);
// The move list: each category's name and key in display order.
DbExpected<PickerEntries> feeMoveEntries();
// Stores the order of a move list.
DbResult reorderFees(const QList<qint32> &keys);

} // namespace tolvane::office
