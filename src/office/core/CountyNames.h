#pragma once

#include "storage/core/Table.h"

#include <QString>

namespace tolvane::office {

// The county names that the county pickers of the member records, the centre details and the
// cashbox list. Deleting one leaves the rows that name it as they are.

Select countiesInOrder();
// Stores the name as a new county (key 0) or as the county with this key. The caller has
// refused a blank name.
Result<qint32> storeCounty(qint32 key, const QString &name);
Result<> deleteCounty(qint32 key);

} // namespace tolvane::office
