#pragma once

#include "storage/core/Money.h"
#include "storage/core/Table.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tolvane::office {

// The money transactions of one month in accounts.DB: the rows of the month sheet, its
// balance, and the entries typed on the accounts page.

// A day as the account rows keep it: the day and month as two digits, the year as four.
struct AccountDayTexts
{
    QString day;
    QString month;
    QString year;
};
AccountDayTexts accountDayTexts(QDate day);

// The rows of a month in day order (idxYMD).
Select monthRows(int year, int month);
// Whether the month already has a row of any kind.
Result<bool> monthHasRows(int year, int month);

// The sum of the rows' MoneyValue, exact to four decimals.
Money balanceOf(const QList<Row> &rows);
// The balance of the month's rows, summed as balanceOf sums them.
Result<Money> monthBalance(int year, int month);

// The credit-or-debit codes of TransType.
inline constexpr char CreditCode[] = "C";
inline constexpr char DebitCode[] = "D";

// A credit is stored positive and a debit negative: a "C" amount below 0 becomes its absolute
// value, a "D" amount above 0 its negative; any other code leaves the amount as typed.
Money signedByType(Money amount, const QString &creditOrDebit);

// What the entry panel holds.
struct AccountEntry
{
    QDate day;
    QString description;
    QString creditOrDebit;
    std::optional<Money> amount; // nullopt when the box holds no amount
};

enum class EntryStore
{
    Save,   // a new entry
    Update, // an entry already stored
};

// The entries that cannot be stored: a blank description, a code other than "C" or "D", no
// day, and an amount box that holds no amount.
int countInvalidEntry(const AccountEntry &entry);
// The message for that count: singular or plural, with the tag of a save or an update.
QString invalidEntryText(int count, EntryStore store);

// Stores a valid typed entry (ManualEntry) as a new row (key 0) or over the row with this key;
// returns the row's key.
Result<qint32> storeManualEntry(qint32 key, const AccountEntry &entry);

} // namespace tolvane::office
