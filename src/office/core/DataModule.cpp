#include "office/core/DataModule.h"

#include "platform/core/Table.h"

namespace tolvane::office {

DbExpected<QList<Row>> membersInTraining()
{
    return Table(u"personaldetails")
        .rows(Select()
                  .where(u"Trainingstatus", true)
                  .orderBy({QStringLiteral("Surname"), QStringLiteral("Firstname")}));
}

DbExpected<QMap<RememberedText, QStringList>> rememberedTextsAtStart()
{
    const Table autocomplete(u"autocomplete");
    QMap<RememberedText, QStringList> texts;
    for (const RememberedText code : {RememberedText::AccountTransaction, RememberedText::Town,
                                      RememberedText::AwardDescription}) {
        const DbExpected<QList<Row>> rows =
            autocomplete.rows(Select()
                                  .where(u"AutoFieldNumber", qint32(code))
                                  .orderBy({QStringLiteral("AutoUnique")}));
        if (!rows)
            return rows.error();
        QStringList &list = texts[code];
        for (const Row &row : *rows)
            list << row.text(u"AutoText");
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
