#pragma once

#include "reports/core/ReportMonth.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <memory>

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

// A run of rows of one kind (credit or debit) of one month of one year, as counted when the
// report was asked for.
struct AccountGroup
{
    QString transType;
    QString year;
    QString month;
    int lineCount = 0;
};

class AccountRows;

// An account form's groups: the month form groups by kind only, the year and period forms by
// kind, year and month together, so that two months (or one month of two years) never share
// a balance. The heading is the month form's; the others head each group themselves.
//
// The groups are counted when the report is asked for and a group's rows are read only when a
// page shows them: ten years of a busy centre are half a million rows. Both go through one
// snapshot of the database, so the pages print the rows that were counted and each balance adds
// up the rows printed; once the front desk has written meanwhile, a group not read yet is not
// read at all, and the report says that the accounts have changed.
class AccountReport
{
public:
    AccountReport(QString heading, QList<AccountGroup> groups, std::shared_ptr<AccountRows> rows);

    const QString &heading() const { return m_heading; }
    const QList<AccountGroup> &groups() const { return m_groups; }
    // The group's rows in the report's order, its lineCount of them; or why they cannot be
    // read (the failure's message is for the user).
    Result<QList<AccountLine>> lines(int group) const;
    Result<Money> balance(int group) const;

private:
    QString m_heading;
    QList<AccountGroup> m_groups;
    std::shared_ptr<AccountRows> m_rows;
};

Result<AccountReport> accountsMonthReport(const ReportMonth &month);
Result<AccountReport> accountsYearReport(int year);
// Every row from the first day of the start month to the last day of the end month.
Result<AccountReport> accountsPeriodReport(const ReportMonth &from, const ReportMonth &to);

// "WHOLE YEAR ACCOUNTS ( mm/yyyy)" and "PERIOD ACCOUNTS (mm/yyyy)".
QString yearGroupHeading(const AccountGroup &group);
QString periodGroupHeading(const AccountGroup &group);

} // namespace tolvane::reports
