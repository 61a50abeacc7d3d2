#include "office/core/RegularPayments.h"

#include "refeditor/core/RowToStore.h"

namespace tolvane::office {

using refeditor::rowToStore;

namespace {

bool isEntry(const QStringList &entries, const QString &text)
{
    return entries.contains(text);
}

} // namespace

const QStringList &paymentWeekdays()
{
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
    return kind == PaymentKind::Weekly ? Select(u"idxPayDay").where(u"PWeek", true)
                                       : Select(u"idxMpayDay").where(u"PMonth", true);
}

int storedDayPosition(PaymentKind kind, const Row &payment)
{
    const bool weekly = kind == PaymentKind::Weekly;
    const int position =
        weekly ? payment.integer(u"PaymentDay") : payment.text(u"DayofMonth").trimmed().toInt() - 1;
    const qsizetype entries = (weekly ? paymentWeekdays() : paymentMonthDays()).size();
    return position >= 0 && position < entries ? position : -1;
}

Money signedAmount(Money amount, bool credit)
{
    if (credit == amount.isNegative())
        return -amount;
    return amount;
}

int countInvalidPayment(PaymentKind kind, const PaymentEntry &entry)
{
    const bool weekly = kind == PaymentKind::Weekly;
    int invalid = int(entry.description.trimmed().isEmpty()) + int(!entry.amount) +
                  int(!isEntry(weekly ? paymentWeekdays() : paymentMonthDays(), entry.day)) +
                  int(!isEntry(creditOrDebitChoices(), entry.creditOrDebit));
    if (!weekly)
        invalid += int(!isEntry(paymentMethods(), entry.method));
    return invalid;
}

DbExpected<qint32> storePayment(PaymentKind kind, qint32 key, const PaymentEntry &entry)
{
    const Table payments(u"payments");
    DbExpected<Row> row = rowToStore(payments, key);
    if (!row)
        return row.error();
    const bool credit = entry.creditOrDebit == creditOrDebitChoices().constFirst();
    const bool weekly = kind == PaymentKind::Weekly;
    row->set(u"Description", entry.description);
    row->set(u"Value", signedAmount(entry.amount.value_or(Money()), credit));
    row->set(u"PaymentType", credit ? QStringLiteral("C") : QStringLiteral("D"));
    row->set(u"PWeek", weekly);
    row->set(u"PMonth", !weekly);
    if (weekly) {
        row->set(u"PaymentDay", qint32(paymentWeekdays().indexOf(entry.day)));
        row->set(u"DayofWeek", entry.day);
    } else {
        row->set(u"DayofMonth", entry.day);
        row->set(u"PayTypeMonth", entry.method);
    }
    return payments.post(*row);
}

DbResult deletePayment(qint32 key)
{
    return Table(u"payments").remove(key);
}

} // namespace tolvane::office
