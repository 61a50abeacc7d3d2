#include "office/core/MonthSetup.h"

#include "office/core/MonthAccounts.h"
#include "office/core/RegularPayments.h"
#include "storage/core/Fields.h"
#include "storage/core/TransactionScope.h"

namespace tolvane::office {

namespace acc = fields::accounts;
namespace pay = fields::payments;

namespace {

// A day that is no date of the month (the 31st in February, a day of 0) is not written: a row
// without its date would be lost to every report of a range of dates.
Result<> writeEntry(QDate first, int day, const QString &transaction, const Row &payment)
{
    const AccountDayTexts texts = accountDayTexts(first);
    const QDate date(first.year(), first.month(), day);
    if (!date.isValid())
        return Failure::message(QStringLiteral("no such day"));
    return Table(tables::accounts)
        .insert({{acc::AccountDay, QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'))},
                 {acc::AccountMonth, texts.month},
                 {acc::AccountYear, texts.year},
                 {acc::AccountDate, date},
                 {acc::Transaction, transaction},
                 {acc::TransType, payment.text(pay::PaymentType)},
                 {acc::MoneyValue, payment.value(pay::Value)},
                 {acc::Stock, false},
                 {acc::Stocknumb, 0},
                 {acc::NumofStock, 0},
                 {acc::Invoice, false},
                 {acc::InvoiceNumber, 0}})
        .result();
}

} // namespace

Result<MonthSetupOutcome> setUpMonth(int year, int month)
{
    // The "already set up" check and the rows are one transaction, holding the write lock from
    // the check on: two programs setting up the same month cannot both find it empty, and a
    // set-up cut short leaves the month empty, to be set up again, rather than half done.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const Result<bool> hasRows = monthHasRows(year, month);
    if (!hasRows)
        return hasRows.failure();
    if (*hasRows)
        return Failure::warning(
            QStringLiteral("Unable to continue because there are already records in the\r"
                           " Accounts database for the specified month and year! [TL:L3062]"));
    const Table payments(tables::payments);
    const Result<int> paymentCount = payments.count();
    if (!paymentCount)
        return paymentCount.failure();
    if (*paymentCount == 0)
        return Failure::warning(QStringLiteral("Unable to continue because there are NO records "
                                               "in the PAYMENTS database! [TL:L3074]"));
    const Result<QList<Row>> weekly = payments.rows(paymentsOfKind(PaymentKind::Weekly));
    if (!weekly)
        return weekly.failure();
    const Result<QList<Row>> monthly = payments.rows(paymentsOfKind(PaymentKind::Monthly));
    if (!monthly)
        return monthly.failure();

    MonthSetupOutcome outcome;
    const auto record = [&outcome](const Result<> &written, const char *failed) {
        if (written)
            ++outcome.written;
        else
            outcome.failedRows << QString::fromLatin1(failed);
    };
    const QDate first(year, month, 1);
    // The next month's first day minus this one's, so that December counts up to January.
    const qint64 days = first.daysTo(first.addMonths(1));
    for (const Row &payment : *weekly) {
        for (int day = 1; day <= days; ++day) {
            // PaymentDay counts 0 = Sunday; Qt counts 1 = Monday to 7 = Sunday.
            if (first.addDays(day - 1).dayOfWeek() % 7 != payment.integer(pay::PaymentDay))
                continue;
            record(writeEntry(first, day, payment.text(pay::Description), payment),
                   "Unable to add a WEEKLY account record (accounts setup). [TL:L3401]");
        }
    }
    for (const Row &payment : *monthly) {
        const int day = payment.text(pay::DayofMonth).trimmed().toInt();
        const QString transaction = u'(' + payment.text(pay::PayTypeMonth) + QStringLiteral(") ") +
                                    payment.text(pay::Description);
        record(writeEntry(first, day, transaction, payment),
               "Unable to add a MONTHLY account record (accounts setup). [TL:L3456]");
    }
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    return outcome;
}

QString monthSetupDoneText()
{
    return QStringLiteral("Accounts Setup for specified month completed successfully");
}

} // namespace tolvane::office
