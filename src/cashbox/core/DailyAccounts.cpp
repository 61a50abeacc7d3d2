/*
 * Reads one day's account rows and splits them into groups by type, adding up each group's balance
 * on the way. It makes a single pass and compares a row only with the last group, so the grouping
 * depends on the query's sort by TransType.
 */
#include "cashbox/core/DailyAccounts.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<DailyAccounts> dailyAccounts(const QDate &day)
{
    // Every program writes the day's texts beside its date; the texts let the engine seek on
    // the day's rows in idxYMD instead of reading every year's accounts.
    namespace ac = fields::accounts;
    // The date is matched as well as the texts, so a row whose texts and date disagree is left
    // out.
    const Result<QList<Row>> rows =
        Table(tables::accounts)
            .rows(Select()
                      .orderBy({ac::TransType, ac::AccountDay, ac::Unique})
                      .where(ac::AccountYear, day.toString(QStringLiteral("yyyy")))
                      .where(ac::AccountMonth, day.toString(QStringLiteral("MM")))
                      .where(ac::AccountDay, day.toString(QStringLiteral("dd")))
                      .where(ac::AccountDate, day));
    if (!rows)
        return rows.failure();
    DailyAccounts accounts;
    accounts.day = day;
    for (const Row &row : *rows) {
        const QString type = row.text(ac::TransType);
        // Sorted rows C, C, D give two groups; in the order C, D, C they would give three.
        if (accounts.groups.isEmpty() || accounts.groups.last().transType != type)
            accounts.groups.append({type, {}, {}});
        // Taken after the append, because growing the list may move its groups.
        DailyAccountGroup &group = accounts.groups.last();
        group.lines.append(
            {row.text(ac::AccountDay), row.text(ac::Transaction),
             row.integer(ac::InvoiceNumber), type,
             row.logical(ac::Stock), row.integer(ac::NumofStock),
             row.money(ac::MoneyValue)});
        // Debits are kept negative, so a group of them has a negative balance.
        group.balance += row.money(ac::MoneyValue);
    }
    return accounts;
}

QString noDailyAccountsMessage(const QDate &day)
{
    return QStringLiteral("No accounts records found for ") + formatDate(day) +
           QStringLiteral(". [CB:L8104]");
}

} // namespace tolvane::cashbox
