/*
 * Supplies the registrations viewer with its queries and texts: members in training are listed by
 * name, and a member's key with a checked period selects the register rows. Each row is one month,
 * read as a day count and 31 cells.
 */
#include "office/core/RegisterViewer.h"

#include "storage/core/Fields.h"

#include <QDate>

namespace tolvane::office {

namespace reg = fields::register_;

Select membersInTrainingOrder()
{
    return Select(indexes::personaldetails::surnamefirstname)
        .where(fields::personaldetails::Trainingstatus, true);
}

QString memberChoiceText(const Row &member)
{
    return member.text(fields::personaldetails::Surname) + u' ' +
           member.text(fields::personaldetails::Firstname);
}

Select registerRows(qint32 member, const RegistrationPeriod &period)
{
    return Select()
        .where(reg::RegPersonUnique, member)
        .between(reg::RegDate, period.first, period.last);
}

Result<> checkDisplayPeriod(const RegistrationPeriod &period)
{
    if (period.last < period.first)
        return Failure::message(QStringLiteral("End date is before start date [TL:L11778]"));
    return {};
}

int registerMonthDays(const Row &row)
{
    // "2024" and "2" give 29 days; text that is no number becomes 0, which makes no valid date.
    const QDate first(row.text(reg::RegYear).toInt(), row.text(reg::RegMonth).toInt(), 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

QStringList registerDayCells(const Row &row)
{
    QStringList cells;
    // Relies on the 31 day columns being consecutive, in day order.
    for (int day = 0; day < 31; ++day)
        cells << row.at(reg::RegDetails_1.index() + day).toString();
    return cells;
}

} // namespace tolvane::office
