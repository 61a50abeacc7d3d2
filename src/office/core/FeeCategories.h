#pragma once

#include "storage/core/Money.h"
#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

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

// Stores a new category at the end of the order (key 0), or over the category with this key.
Result<qint32> storeFee(qint32 key, const FeeEntry &fee);
// Deletes a category; the ones behind it move up.
Result<> deleteFee(qint32 key);
// The move list: each category's name and key in display order.
Result<PickerEntries> feeMoveEntries();
// Stores the order of a move list.
Result<> reorderFees(const QList<qint32> &keys);

} // namespace tolvane::office
