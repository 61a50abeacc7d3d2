/*
 * Lists, checks, stores and deletes stock categories. Edits arrive through a CurrentRow and are
 * posted by the shared reference-editor code, while deletion goes straight to the table by key.
 * The check is separate: posting here does not call it.
 */
#include "office/core/StockCategories.h"

#include "platform/core/Trim.h"
#include "refeditor/core/PostedRow.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Select stockCategoriesOrder()
{
    return Select(indexes::stockcategories::idxStockCatDesc);
}

int invalidStockCategory(const Row &category)
{
    // The text is trimmed first, so blanks alone do not count as a description.
    return trimText(category.text(fields::stockcategories::StockCategories)).isEmpty() ? 1 : 0;
}

Result<qint32> postStockCategory(CurrentRow &row)
{
    return refeditor::postCurrentRow(
        row,
        QStringLiteral("Unable to INSERT new record in the stock categories table [TL:L11160]"),
        QStringLiteral("Unable to UPDATE record in the stock categories table [TL:L11160]"));
}

Result<> deleteStockCategory(qint32 key)
{
    if (const Result<> removed = Table(tables::stockcategories).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to DELETE stock category record. [TL:L11287]"));
    return {};
}

} // namespace tolvane::office
