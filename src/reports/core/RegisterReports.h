#pragma once

#include "reports/core/ReportMonth.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvane::reports {

// One member's attendance in one month: the day cells 1 to 31 and the month's count.
struct RegisterLine
{
    QString year;
    QString month;
    QStringList days; // 31 cells
    qint32 total = 0; // RegGradeTot
};

// One member's months, oldest first.
struct RegisterMember
{
    qint32 member = 0;
    QString firstname;
    QString surname;
    QList<RegisterLine> months;
};

// The members of a register form in name order, each kept apart by his number, so that two
// members of one name are two groups.
struct RegisterReport
{
    QString heading;
    QList<RegisterMember> members;
};

enum class ListingType
{
    None,
    Brief,
    Full,
};

Result<RegisterReport> registerMonthReport(const GroupChoice &group, const ReportMonth &month);
Result<RegisterReport> registerYearReport(const GroupChoice &group, int year);
Result<RegisterReport> registerPeriodReport(const GroupChoice &group, const ReportMonth &from,
                                            const ReportMonth &to, ListingType type);

} // namespace tolvane::reports
