/*
 * Plain reads with which the member office starts: remembered texts, stock category names and a
 * first date range, with no state kept between calls.
 */
#include "office/core/DataModule.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Result<QMap<members::RememberedField, QStringList>> rememberedTextsAtStart()
{
    using members::RememberedField;
    QMap<RememberedField, QStringList> texts;
    for (const RememberedField field :
         {RememberedField::AccountText, RememberedField::Town, RememberedField::AwardDescription}) {
        // The first field that cannot be read ends the load, so the caller gets all three lists or
        // a failure, never a partly filled map.
        const Result<QStringList> remembered = members::rememberedTexts(field);
        if (!remembered)
            return remembered.failure();
        texts.insert(field, *remembered);
    }
    return texts;
}

Result<QStringList> stockCategoryTexts()
{
    const Result<QList<Row>> rows =
        Table(tables::stockcategories).rows(Select(indexes::stockcategories::idxStockCatDesc));
    if (!rows)
        return rows.failure();
    QStringList texts;
    for (const Row &row : *rows)
        texts << row.text(fields::stockcategories::StockCategories);
    return texts;
}

RegistrationPeriod startingRegistrationPeriod(QDate today)
{
    // With today at 17 May 2024 the period is 1 January 1985 to 1 May 2024.
    return {QDate(1985, 1, 1), QDate(today.year(), today.month(), 1)};
}

} // namespace tolvane::office
