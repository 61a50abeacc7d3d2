#pragma once

#include "storage/core/Result.h"
#include "storage/core/TableDefinition.h"

#include <QString>
#include <QVariant>

namespace tolvane::desktop {

// A value typed into a grid cell, read as the field's type: whole numbers without a fraction,
// numbers and money with a point and no locale, dates as dd/mm/yyyy, True or False, and an
// empty cell as an empty field. Text that is not such a value is refused with a message that
// names the field, as the database engine refuses it.
Result<QVariant> typedValue(const FieldDefinition &field, const QString &text);

} // namespace tolvane::desktop
