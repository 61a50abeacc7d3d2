/*
 * Provides the picker entries for weekly and monthly payments and stores, selects and deletes the
 * payments themselves. The picker lists also serve as the rules of validity: countInvalidPayment
 * looks the entered texts up in them, and storePayment derives the stored weekday and sign from
 * them. Both kinds share one table and are told apart by the PWeek and PMonth flags. Callers
 * validate before storing, because storePayment does not.
 */
#include "office/core/RegularPayments.h"

#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"

namespace tolvane::office {

namespace pay = fields::payments;

namespace {

bool isEntry(const QStringList &entries, const QString &text)
{
    // The match is exact and case-sensitive, so "monday" or "9" typed over a picked entry is
    // invalid.
    return entries.contains(text);
}

} // namespace

const QStringList &paymentWeekdays()
{
    // The order is part of the stored data: the position is written as PaymentDay, and the month
    // set-up compares it with a date's weekday, counting Sunday as 0. Reordering would move
    // existing payments to other days.
    static const QStringList days{QStringLiteral("SUNDAY"),   QStringLiteral("MONDAY"),
                                  QStringLiteral("TUESDAY"),  QStringLiteral("WEDNESDAY"),
                                  QStringLiteral("THURSDAY"), QStringLiteral("FRIDAY"),
                                  QStringLiteral("SATURDAY")};
    return days;
}

const QStringList &paymentMonthDays()
{
    static const QStringList days = [] {
        QStringList list;
        for (int day = 1; day <= 28; ++day)
            list << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return days;
}

const QStringList &creditOrDebitChoices()
{
    static const QStringList choices{QStringLiteral("CREDIT"), QStringLiteral("DEBIT")};
    return choices;
}

const QStringList &paymentMethods()
{
    static const QStringList methods{QStringLiteral("CQ"), QStringLiteral("DD"),
                                     QStringLiteral("SO"), QStringLiteral("XX")};
    return methods;
}

Select paymentsOfKind(PaymentKind kind)
{
    return kind == PaymentKind::Weekly
               ? Select(indexes::payments::idxPayDay).where(pay::PWeek, true)
               : Select(indexes::payments::idxMpayDay).where(pay::PMonth, true);
}

int storedDayPosition(PaymentKind kind, const Row &payment)
{
    const bool weekly = kind == PaymentKind::Weekly;
    // "9" gives position 8, the entry "09". Empty or non-numeric text converts to 0 and so gives
    // -1, which the range check below also returns for "31".
    const int position = weekly ? payment.integer(pay::PaymentDay)
                                : payment.text(pay::DayofMonth).trimmed().toInt() - 1;
    const qsizetype entries = (weekly ? paymentWeekdays() : paymentMonthDays()).size();
    return position >= 0 && position < entries ? position : -1;
}

Money signedAmount(Money amount, bool credit)
{
    // The two flags are equal exactly when the sign is wrong: a credit of -20 becomes 20, and a
    // debit of 20 becomes -20. A debit of 0 is negated too, which leaves it 0.
    if (credit == amount.isNegative())
        return -amount;
    return amount;
}

int countInvalidPayment(PaymentKind kind, const PaymentEntry &entry)
{
    const bool weekly = kind == PaymentKind::Weekly;
    // One is added per fault, so a blank weekly entry counts 4 and a blank monthly one 5, the
    // method being checked for monthly payments only.
    int invalid = int(entry.description.trimmed().isEmpty()) + int(!entry.amount) +
                  int(!isEntry(weekly ? paymentWeekdays() : paymentMonthDays(), entry.day)) +
                  int(!isEntry(creditOrDebitChoices(), entry.creditOrDebit));
    if (!weekly)
        invalid += int(!isEntry(paymentMethods(), entry.method));
    return invalid;
}

Result<qint32> storePayment(PaymentKind kind, qint32 key, const PaymentEntry &entry)
{
    const bool weekly = kind == PaymentKind::Weekly;
    const QString failed =
        key == 0
            ? (weekly ? QStringLiteral("Unable to INSERT new record in Payments Table [TL:L6300]")
                      : QStringLiteral("Unable to INSERT new record in Payments Table [TL:L7037]"))
            : (weekly ? QStringLiteral("Unable to UPDATE Payments Table [TL:L6371]")
                      : QStringLiteral("Unable to UPDATE record in Payments Table [TL:L7115]"));
    const Table payments(tables::payments);
    Result<Row> row = refeditor::rowToStore(payments, key, failed);
    if (!row)
        return row.failure();
    const bool credit = entry.creditOrDebit == creditOrDebitChoices().constFirst();
    row->set(pay::Description, entry.description);
    // The month set-up copies this value and the type code into the account rows unchanged, so the
    // sign has to be right here.
    row->set(pay::Value, signedAmount(entry.amount.value_or(Money()), credit));
    row->set(pay::PaymentType, credit ? QStringLiteral("C") : QStringLiteral("D"));
    // Both flags are written, since paymentsOfKind filters on the flag of its own kind.
    row->set(pay::PWeek, weekly);
    row->set(pay::PMonth, !weekly);
    if (weekly) {
        // A name outside the list would be stored as -1, which matches no weekday in the month
        // set-up.
        row->set(pay::PaymentDay, qint32(paymentWeekdays().indexOf(entry.day)));
        row->set(pay::DayofWeek, entry.day);
    } else {
        row->set(pay::DayofMonth, entry.day);
        row->set(pay::PayTypeMonth, entry.method);
    }
    return refeditor::storeRow(payments, *row, failed);
}

Result<> deletePayment(PaymentKind kind, qint32 key)
{
    if (const Result<> removed = Table(tables::payments).remove(key); !removed)
        return removed.failure().withMessage(
            kind == PaymentKind::Weekly
                ? QStringLiteral("Unable to DELETE Payment Record. [TL:L6200]")
                : QStringLiteral("Unable to DELETE Payment Record. [TL:L6662]"));
    return {};
}

} // namespace tolvane::office
