#include "cashbox/core/DailyAccounts.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<DailyAccounts> dailyAccounts(const QDate &day)
{
    const Result<QList<Row>> rows =
        Table(tables::accounts)
            .rows(Select()
                      .orderBy({fields::accounts::TransType, fields::accounts::AccountDay,
                                fields::accounts::Unique})
                      .where(fields::accounts::AccountDate, day));
    if (!rows)
        return rows.failure();
    DailyAccounts accounts;
    accounts.day = day;
    for (const Row &row : *rows) {
        const QString type = row.text(fields::accounts::TransType);
        if (accounts.groups.isEmpty() || accounts.groups.last().transType != type)
            accounts.groups.append({type, {}, {}});
        DailyAccountGroup &group = accounts.groups.last();
        group.lines.append(
            {row.text(fields::accounts::AccountDay), row.text(fields::accounts::Transaction),
             row.integer(fields::accounts::InvoiceNumber), type,
             row.logical(fields::accounts::Stock), row.integer(fields::accounts::NumofStock),
             row.money(fields::accounts::MoneyValue)});
        group.balance += row.money(fields::accounts::MoneyValue);
    }
    return accounts;
}

QString noDailyAccountsMessage(const QDate &day)
{
    return QStringLiteral("No accounts records found for ") + formatDate(day) +
           QStringLiteral(". [CB:L8104]");
}

} // namespace tolvane::cashbox
