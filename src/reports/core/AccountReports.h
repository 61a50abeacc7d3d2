#pragma once

#include "reports/core/ReportMonth.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>

namespace tolvane::reports {

// One accounts row as the account forms print it.
struct AccountLine
{
    QString day; // AccountDay
    QString transaction;
    qint32 invoiceNumber = 0;
    QString transType; // "C" or "D"
    bool stock = false;
    qint32 count = 0; // NumofStock
    Money value;
};

// A run of rows of one kind (credit or debit) of one month of one year, with its balance.
struct AccountGroup
{
    QString transType;
    QString year;
    QString month;
    QList<AccountLine> lines;
    Money balance;
};

// An account form's groups: the month form groups by kind only, the year and period forms by
// kind, year and month together, so that two months (or one month of two years) never share
// a balance. The heading is the month form's; the others head each group themselves.
struct AccountReport
{
    QString heading;
    QList<AccountGroup> groups;
};

Result<AccountReport> accountsMonthReport(const ReportMonth &month);
Result<AccountReport> accountsYearReport(int year);
// Every row from the first day of the start month to the last day of the end month.
Result<AccountReport> accountsPeriodReport(const ReportMonth &from, const ReportMonth &to);

// "WHOLE YEAR ACCOUNTS ( mm/yyyy)" and "PERIOD ACCOUNTS (mm/yyyy)".
QString yearGroupHeading(const AccountGroup &group);
QString periodGroupHeading(const AccountGroup &group);

} // namespace tolvane::reports
