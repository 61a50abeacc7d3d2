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
    const Result<QList<Row>> rows = Table(tables::accounts).rows(select);
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return Failure::message(noRecords);
    AccountReport report{heading, {}};
    for (const Row &row : *rows) {
        const QString type = row.text(ac::TransType);
        const QString year = row.text(ac::AccountYear);
        const QString month = row.text(ac::AccountMonth);
        const bool sameGroup =
            !report.groups.isEmpty() && report.groups.last().transType == type &&
            (grouping == Grouping::ByKind ||
             (report.groups.last().year == year && report.groups.last().month == month));
        if (!sameGroup)
            report.groups.append({type, year, month, {}, {}});
        AccountGroup &group = report.groups.last();
        const Money value = row.money(ac::MoneyValue);
        group.lines.append({row.text(ac::AccountDay), row.text(ac::Transaction),
                            row.integer(ac::InvoiceNumber), type, row.logical(ac::Stock),
                            row.integer(ac::NumofStock), value});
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
