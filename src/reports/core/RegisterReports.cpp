/*
 * Builds the attendance registers of one group for a month, a year or a span of months. Each
 * report function checks its choices, restricts a Select by the group's key and by date or year,
 * and passes it to registers with a heading and a message for an empty result. registers sorts and
 * reads the rows, then folds them into one entry per member with his months beneath. That folding
 * relies on the sort order set just before the read.
 */
#include "reports/core/RegisterReports.h"

#include "storage/core/Table.h"

#include <array>

namespace tolvane::reports {

namespace rg = fields::register_;

namespace {

// Day n is at index n - 1. dayCodes walks the array in this order, so the order here decides which
// day a cell stands for.
const std::array<Field, 31> dayFields = {
    rg::RegDetails_1,  rg::RegDetails_2,  rg::RegDetails_3,  rg::RegDetails_4,  rg::RegDetails_5,
    rg::RegDetails_6,  rg::RegDetails_7,  rg::RegDetails_8,  rg::RegDetails_9,  rg::RegDetails_10,
    rg::RegDetails_11, rg::RegDetails_12, rg::RegDetails_13, rg::RegDetails_14, rg::RegDetails_15,
    rg::RegDetails_16, rg::RegDetails_17, rg::RegDetails_18, rg::RegDetails_19, rg::RegDetails_20,
    rg::RegDetails_21, rg::RegDetails_22, rg::RegDetails_23, rg::RegDetails_24, rg::RegDetails_25,
    rg::RegDetails_26, rg::RegDetails_27, rg::RegDetails_28, rg::RegDetails_29, rg::RegDetails_30,
    rg::RegDetails_31};

// The list has 31 cells whatever the month, so for a shorter month the last ones are still there.
QStringList dayCodes(const Row &row)
{
    QStringList days;
    for (const Field &day : dayFields)
        days << row.text(day);
    return days;
}

Result<RegisterReport> registers(Select select, const QString &heading, const QString &noRecords)
{
    // The member number comes after the names so that the rows of two members of one name do not
    // mix. Taking it out would split them into alternating groups below.
    select.orderBy(
        {rg::RegSurname, rg::RegFirstname, rg::RegPersonUnique, rg::RegYear, rg::RegMonth});
    const Result<QList<Row>> rows = Table(tables::register_).rows(select);
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return Failure::message(noRecords);
    RegisterReport report{heading, {}};
    for (const Row &row : *rows) {
        const qint32 member = row.integer(rg::RegPersonUnique);
        // Each row is compared with the last member alone. Rows for members 7, 7 and 9 give two
        // entries, the first with two months.
        if (report.members.isEmpty() || report.members.last().member != member)
            report.members.append(
                {member, row.text(rg::RegFirstname), row.text(rg::RegSurname), {}});
        report.members.last().months.append({row.text(rg::RegYear), row.text(rg::RegMonth),
                                             dayCodes(row), row.integer(rg::RegGradeTot)});
    }
    return report;
}

QString groupPart(const GroupChoice &group)
{
    return QStringLiteral(" (") + group.name.toUpper() + QLatin1Char(')');
}

// The month has no leading zero, so March starts with "3/".
QString monthYear(const ReportMonth &month)
{
    return QString::number(month.month) + QLatin1Char('/') + month.yearText();
}

} // namespace

Result<RegisterReport> registerMonthReport(const GroupChoice &group, const ReportMonth &month)
{
    if (!month.isChosen() || !group.isChosen())
        return Failure::message(
            QStringLiteral("Register Option(s)have not been selected. [L0959]"));
    Select select;
    // The date is tested for equality, so a register row is found just when its RegDate is the
    // first day of its month.
    select.where(rg::RegClubnumber, group.key).where(rg::RegDate, month.firstDay());
    return registers(
        select, QStringLiteral("REGISTRATION DETAILS FOR ") + monthYear(month) + groupPart(group),
        QStringLiteral("There are no records matching your search criteria. [L0979]"));
}

Result<RegisterReport> registerYearReport(const GroupChoice &group, int year)
{
    if (!group.isChosen())
        return Failure::message(QStringLiteral("Club has not been selected. [L0970]"));
    Select select;
    // The year is compared as text, because RegYear is read as text throughout.
    select.where(rg::RegClubnumber, group.key).where(rg::RegYear, QString::number(year));
    return registers(select,
                     QStringLiteral("REGISTRATION DETAILS FOR YEAR ") + QString::number(year) +
                         groupPart(group),
                     QStringLiteral("There are no records matching your search criteria. [L0984]"));
}

Result<RegisterReport> registerPeriodReport(const GroupChoice &group, const ReportMonth &from,
                                            const ReportMonth &to, ListingType type)
{
    if (!from.isChosen() || !to.isChosen() || !group.isChosen() || type == ListingType::None)
        return Failure::message(
            QStringLiteral("Register Option(s)have not been selected. [L0938]"));
    // Two equal months are refused as well as reversed ones, so a span from March to March fails;
    // a single month is the work of registerMonthReport.
    if (to.firstDay() <= from.firstDay())
        return Failure::message(QStringLiteral(
            "Invalid dates because [date2] is less than or equal to [date1]. [L0948]"));
    Select select;
    select.where(rg::RegClubnumber, group.key).between(rg::RegDate, from.firstDay(), to.firstDay());
    // Brief and Full read the same rows and give the same report; here the type changes nothing
    // but the code in the empty-result message.
    return registers(
        select,
        QStringLiteral("REGISTRATION DETAILS FOR ") + monthYear(from) + QStringLiteral(" to ") +
            monthYear(to) + groupPart(group),
        type == ListingType::Full
            ? QStringLiteral("There are no records matching your search criteria. [L1714]")
            : QStringLiteral("There are no records matching your search criteria. [L1756]"));
}

} // namespace tolvane::reports
