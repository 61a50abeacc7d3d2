#include "office/core/DataModule.h"

#include "storage/core/Table.h"

namespace tolvane::office {

DbExpected<QList<Row>> membersInTraining()
{
    return Table(u"personaldetails")
        .rows(Select()
                  .where(u"Trainingstatus", true)
                  .orderBy({QStringLiteral("Surname"), QStringLiteral("Firstname")}));
}

DbExpected<QMap<members::RememberedField, QStringList>> rememberedTextsAtStart()
{
    using members::RememberedField;
    QMap<RememberedField, QStringList> texts;
    for (const RememberedField field :
         {RememberedField::AccountText, RememberedField::Town, RememberedField::AwardDescription}) {
        const DbExpected<QStringList> remembered = members::rememberedTexts(field);
        if (!remembered)
            return remembered.error();
        texts.insert(field, *remembered);
    }
    return texts;
}

DbExpected<QStringList> stockCategoryTexts()
{
    const DbExpected<QList<Row>> rows = Table(u"stockcategories").rows(Select(u"idxStockCatDesc"));
    if (!rows)
        return rows.error();
    QStringList texts;
    for (const Row &row : *rows)
        texts << row.text(u"StockCategories");
    return texts;
}

RegistrationPeriod startingRegistrationPeriod(QDate today)
{
    return {QDate(1985, 1, 1), QDate(today.year(), today.month(), 1)};
}

} // namespace tolvane::office
