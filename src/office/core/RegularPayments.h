#pragma once

#include "storage/core/Money.h"
#include "storage/core/Table.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::office {

// The centre's regular payments: weekly ones due on a weekday of every week, monthly ones due
// on a day (1 to 28, so that every month has it) of every month; each a credit or a debit.

enum class PaymentKind
{
    Weekly,
    Monthly,
};

// The weekday picker's entries, "SUNDAY" to "SATURDAY": the position is the PaymentDay.
const QStringList &paymentWeekdays();
// The day picker's entries, "01" to "28".
const QStringList &paymentMonthDays();
// "CREDIT", "DEBIT".
const QStringList &creditOrDebitChoices();
// The monthly payment methods (PaymentMethodCode): "CQ", "DD", "SO", "XX".
const QStringList &paymentMethods();

// What the entry panel holds; the picked texts as shown (typed-over text included).
struct PaymentEntry
{
    QString description;
    std::optional<Money> amount; // nullopt when the box holds no amount
    QString day;                 // a weekday name (weekly) or a day "01".."28" (monthly)
    QString creditOrDebit;
    QString method; // monthly only
};

// The payments of one kind in their list order (weekday, or day of the month).
Select paymentsOfKind(PaymentKind kind);

// The day picker's position for a stored payment: the weekday PaymentDay (an empty one counts
// as 0, "SUNDAY"), or the day of the month DayofMonth - 1 ("9" and "09" both open on "09");
// -1 when the stored day is none of the entries.
int storedDayPosition(PaymentKind kind, const Row &payment);

// A credit is stored positive and a debit negative, whatever sign was typed; 0 stays 0.
Money signedAmount(Money amount, bool credit);

// The entries that cannot be stored: a blank description, no amount, a day, a credit-or-debit
// or (monthly) a method that is not one of its picker's entries.
int countInvalidPayment(PaymentKind kind, const PaymentEntry &entry);

// Stores a valid entry as a new payment (key 0) or over the payment with this key.
Result<qint32> storePayment(PaymentKind kind, qint32 key, const PaymentEntry &entry);
Result<> deletePayment(PaymentKind kind, qint32 key);

} // namespace tolvane::office
