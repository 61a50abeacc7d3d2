#pragma once

#include "platform/core/CurrentRow.h"
#include "storage/core/PickerEntry.h"
#include "storage/core/Select.h"

#include <QString>

namespace tolvane::office {

// The suppliers of the stock items. An item keeps the supplier's key and name it was stored
// with, whatever later happens to the supplier.

// The suppliers in name order.
Select suppliersOrder();

// How many of a supplier's entries are invalid: the name is required.
int invalidSupplier(const Row &supplier);
// What a blank name is told when a new supplier is saved, or a stored one updated.
QString blankSupplierNameMessage(bool adding);

// Writes the supplier entered in the editor's bound boxes; the supplier's key.
Result<qint32> postSupplier(CurrentRow &row);
Result<> deleteSupplier(qint32 key);

// Every supplier's name and key in name order, for the stock editor's supplier picker.
Result<PickerEntries> supplierEntries();

} // namespace tolvane::office
