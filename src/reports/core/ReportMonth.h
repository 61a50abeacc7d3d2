#pragma once

#include <QDate>
#include <QString>

namespace tolvane::reports {

// A month as the month pickers and year spins give it: month 0 is the picker's
// "SELECT MONTH" entry, 1 to 12 the months.
struct ReportMonth
{
    int month = 0;
    int year = 0;

    bool isChosen() const { return month >= 1 && month <= 12; }
    // Day 1 of the month.
    QDate firstDay() const { return QDate(year, month, 1); }
    // The month's last day, so that a period ending in it takes the whole month.
    QDate lastDay() const { return firstDay().addMonths(1).addDays(-1); }
    // Day 1 of the next month (January of the next year after December).
    QDate nextFirstDay() const { return firstDay().addMonths(1); }
    QString yearText() const { return QString::number(year); }
    // "01" to "12", as the accounts keep their month.
    QString twoDigitMonth() const
    {
        return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    }
};

// A group as a picker gives it: key 0 is the prompt (or "GROUPS N/A").
struct GroupChoice
{
    qint32 key = 0;
    QString name;

    bool isChosen() const { return key != 0; }
};

} // namespace tolvane::reports
