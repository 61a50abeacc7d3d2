#include "cashbox/core/DailyAccounts.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

DbExpected<DailyAccounts> dailyAccounts(const QDate &day)
{
    const DbExpected<QList<Row>> rows =
        Table(u"accounts")
            .rows(Select()
                      .orderBy({QStringLiteral("TransType"), QStringLiteral("AccountDay"),
                                QStringLiteral("Unique")})
                      .where(u"AccountDate", day));
    if (!rows)
        return rows.error();
    DailyAccounts accounts;
    accounts.day = day;
    for (const Row &row : *rows) {
        const QString type = row.text(u"TransType");
        if (accounts.groups.isEmpty() || accounts.groups.last().transType != type)
            accounts.groups.append({type, {}, {}});
        DailyAccountGroup &group = accounts.groups.last();
        group.lines.append({row.text(u"AccountDay"), row.text(u"Transaction"),
                            row.integer(u"InvoiceNumber"), type, row.logical(u"Stock"),
                            row.integer(u"NumofStock"), row.money(u"MoneyValue")});
        group.balance += row.money(u"MoneyValue");
    }
    return accounts;
}

QString noDailyAccountsMessage(const QDate &day)
{
    return QStringLiteral("No accounts records found for ") + formatDate(day) +
           QStringLiteral(". [CB:L8104]");
}

} // namespace tolvane::cashbox
