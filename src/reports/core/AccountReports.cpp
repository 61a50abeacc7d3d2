#include "reports/core/AccountReports.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::reports {

namespace ac = fields::accounts;

namespace {

enum class Grouping
{
    ByKind,
    ByKindAndMonth,
};

Result<AccountReport> accounts(Select select, Grouping grouping, const QString &heading,
                               const QString &noRecords)
{
    select.orderBy({ac::TransType, ac::AccountYear, ac::AccountMonth, ac::AccountDay, ac::Unique});
    // Only the fields the forms print are read: a year of a busy centre is some 47,000 rows,
    // and the preview waits for all of them.
    enum Column
    {
        Type,
        Year,
        Month,
        Day,
        Text,
        Invoice,
        Stock,
        Count,
        Value
    };
    const Result<QList<QVariantList>> rows =
        Table(tables::accounts)
            .values(select,
                    {ac::TransType.index(), ac::AccountYear.index(), ac::AccountMonth.index(),
                     ac::AccountDay.index(), ac::Transaction.index(), ac::InvoiceNumber.index(),
                     ac::Stock.index(), ac::NumofStock.index(), ac::MoneyValue.index()});
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return Failure::message(noRecords);
    AccountReport report{heading, {}};
    for (const QVariantList &row : *rows) {
        const QString type = row[Type].toString();
        const QString year = row[Year].toString();
        const QString month = row[Month].toString();
        const bool sameGroup =
            !report.groups.isEmpty() && report.groups.last().transType == type &&
            (grouping == Grouping::ByKind ||
             (report.groups.last().year == year && report.groups.last().month == month));
        if (!sameGroup)
            report.groups.append({type, year, month, {}, {}});
        AccountGroup &group = report.groups.last();
        const Money value = row[Value].value<Money>();
        group.lines.append({row[Day].toString(), row[Text].toString(), row[Invoice].toInt(), type,
                            row[Stock].toBool(), row[Count].toInt(), value});
        group.balance += value;
    }
    return report;
}

Failure invalidPeriod(const QString &tag)
{
    return Failure::message(
        QStringLiteral("Invalid dates because [date2] is less than or equal to [date1]. ") + tag);
}

} // namespace

Result<AccountReport> accountsMonthReport(const ReportMonth &month)
{
    if (!month.isChosen())
        return Failure::message(
            QStringLiteral("Invalid month or year. Unable to continue. [L0528]"));
    Select select;
    select.where(ac::AccountYear, month.yearText()).where(ac::AccountMonth, month.twoDigitMonth());
    return accounts(select, Grouping::ByKind,
                    QStringLiteral("ACCOUNTS FOR ") + monthName(month.month) + QLatin1Char(' ') +
                        month.yearText(),
                    QStringLiteral("No accounts records to view. [L0922]"));
}

Result<AccountReport> accountsYearReport(int year)
{
    Select select;
    select.where(ac::AccountYear, QString::number(year));
    return accounts(select, Grouping::ByKindAndMonth, QString(),
                    QStringLiteral("No accounts records to view. [L0959]"));
}

Result<AccountReport> accountsPeriodReport(const ReportMonth &from, const ReportMonth &to)
{
    if (!from.isChosen() || !to.isChosen())
        return Failure::message(QStringLiteral("Month(s) have not been selected. [L0591]"));
    if (to.firstDay() <= from.firstDay())
        return invalidPeriod(QStringLiteral("[L0590]"));
    Select select;
    select.between(ac::AccountDate, from.firstDay(), to.lastDay());
    return accounts(select, Grouping::ByKindAndMonth, QString(),
                    QStringLiteral("No accounts records to view. [L1021]"));
}

QString yearGroupHeading(const AccountGroup &group)
{
    return QStringLiteral("WHOLE YEAR ACCOUNTS ( ") + group.month + QLatin1Char('/') + group.year +
           QLatin1Char(')');
}

QString periodGroupHeading(const AccountGroup &group)
{
    return QStringLiteral("PERIOD ACCOUNTS (") + group.month + QLatin1Char('/') + group.year +
           QLatin1Char(')');
}

} // namespace tolvane::reports
