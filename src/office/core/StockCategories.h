#pragma once

#include "platform/core/CurrentRow.h"
#include "storage/core/Select.h"

namespace tolvane::office {

// The stock categories offered by the stock editor's category box. Renaming or deleting a
// category leaves the items that carry it as they are.

// The categories in category order.
Select stockCategoriesOrder();

// How many of a category's entries are invalid: the description is required.
int invalidStockCategory(const Row &category);

// Writes the category entered in the editor's bound box; the category's key.
Result<qint32> postStockCategory(CurrentRow &row);
Result<> deleteStockCategory(qint32 key);

} // namespace tolvane::office
