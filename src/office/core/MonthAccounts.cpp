/*
 * Selects and sums one month's account rows, and turns a typed entry into such a row. Dates are
 * stored as zero-padded texts, and both the month filter and the stored row take them from
 * accountDayTexts, so that what is written is found again. An entry is meant to pass
 * countInvalidEntry before storeManualEntry, which does not check it again.
 */
#include "office/core/MonthAccounts.h"

#include "platform/core/InvalidEntries.h"
#include "platform/core/Trim.h"
#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace acc = fields::accounts;

namespace {

QString twoDigits(int value)
{
    // Pads to two characters, so 5 becomes "05".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

AccountDayTexts accountDayTexts(QDate day)
{
    return {twoDigits(day.day()), twoDigits(day.month()),
            QStringLiteral("%1").arg(day.year(), 4, 10, QLatin1Char('0'))};
}

Select monthRows(int year, int month)
{
    // Day 1 only completes a date to take the texts from: March 2024 filters on "2024" and "03". A
    // month of 13 makes an invalid QDate, whose parts are 0, so the filter becomes "0000" and
    // "00".
    const AccountDayTexts texts = accountDayTexts(QDate(year, month, 1));
    return Select(indexes::accounts::idxYMD)
        .where(acc::AccountYear, texts.year)
        .where(acc::AccountMonth, texts.month);
}

Result<bool> monthHasRows(int year, int month)
{
    const Result<std::optional<Row>> first = Table(tables::accounts).first(monthRows(year, month));
    if (!first)
        return first.failure();
    return first->has_value();
}

Money balanceOf(const QList<Row> &rows)
{
    Money sum;
    for (const Row &row : rows)
        sum += row.money(acc::MoneyValue);
    return sum;
}

Result<Money> monthBalance(int year, int month)
{
    // Only the amounts are read: the sheet asks for the balance each time it shows.
    const Result<QList<QVariantList>> amounts = Table(tables::accounts)
                                                    .values(monthRows(year, month),
                                                            {acc::MoneyValue.index()});
    if (!amounts)
        return amounts.failure();
    Money sum;
    for (const QVariantList &amount : *amounts)
        sum += amount.first().value<Money>();
    return sum;
}

Money signedByType(Money amount, const QString &creditOrDebit)
{
    // Only a sign that contradicts the code is turned, so signing twice changes nothing: "D" with
    // 12.50 gives -12.50, and "D" with -12.50 stays.
    if (creditOrDebit == QLatin1String(DebitCode) && amount > Money())
        return -amount;
    if (creditOrDebit == QLatin1String(CreditCode) && amount.isNegative())
        return -amount;
    return amount;
}

int countInvalidEntry(const AccountEntry &entry)
{
    const bool knownCode = entry.creditOrDebit == QLatin1String(CreditCode) ||
                           entry.creditOrDebit == QLatin1String(DebitCode);
    // Each fault adds one, so an entirely empty entry counts 4. An amount of 0 is accepted, since
    // only a missing one counts.
    return int(trimText(entry.description).isEmpty()) + int(!knownCode) +
           int(!entry.day.isValid()) + int(!entry.amount);
}

QString invalidEntryText(int count, EntryStore store)
{
    return invalidEntriesMessage(count, store == EntryStore::Save ? u"[TL:L3330]" : u"[TL:L3402]");
}

Result<qint32> storeManualEntry(qint32 key, const AccountEntry &entry)
{
    const QString failed =
        key == 0 ? QStringLiteral("Unable to INSERT record into Accounts table [TL:L3345]")
                 : QStringLiteral("Unable to continue due to an error while trying to update the "
                                  "Accounts Record [TL:L3417]");
    const Table accounts(tables::accounts);
    Result<Row> row = refeditor::rowToStore(accounts, key, failed);
    if (!row)
        return row.failure();
    const AccountDayTexts texts = accountDayTexts(entry.day);
    row->set(acc::AccountDay, texts.day);
    row->set(acc::AccountMonth, texts.month);
    row->set(acc::AccountYear, texts.year);
    row->set(acc::AccountDate, entry.day);
    row->set(acc::Transaction, entry.description);
    row->set(acc::TransType, entry.creditOrDebit);
    row->set(acc::Stock, false);
    // A missing amount would be stored as 0 here, which is why the entry has to be validated
    // first. The sign set now is what the balance relies on, since it adds the values without
    // looking at TransType.
    row->set(acc::MoneyValue, signedByType(entry.amount.value_or(Money()), entry.creditOrDebit));
    return refeditor::storeRow(accounts, *row, failed);
}

} // namespace tolvane::office
