/*
 * Builds the member listings of one group: licences expiring in a month, the full list, and
 * members with no expiry date. Each report function checks its choices, starts from the Select of
 * byName, adds its own terms and passes it to members with a heading and a message for an empty
 * result. members adds the training restriction, reads the table and copies the rows into
 * MemberLine values.
 */
#include "reports/core/MemberReports.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::reports {

namespace pd = fields::personaldetails;

namespace {

// The values are matched to MemberLine by position, not by name. Most neighbours are strings, so a
// field moved in one place and not in the other still compiles and prints under the wrong label.
MemberLine memberLine(const Row &row)
{
    return {row.text(pd::Firstname),     row.text(pd::Surname),
            row.text(pd::Clubname),      row.text(pd::AgeStatus),
            row.text(pd::Licencenumber), row.date(pd::Licenceexpiry),
            row.text(pd::Address1),      row.text(pd::Address2),
            row.text(pd::Address3),      row.text(pd::County),
            row.text(pd::Postcode),      row.text(pd::Telephone),
            row.text(pd::Mobile),        row.logical(pd::Trainingstatus),
            row.text(pd::Nextofkin),     row.text(pd::Gradedescription),
            row.date(pd::GradePassdate), row.date(pd::DOB),
            row.date(pd::Joindate),      row.text(pd::Email),
            row.bytes(pd::Image)};
}

// The Select is taken by value, so the training term is added to a copy and the caller's stays as
// it was.
Result<MemberReport> members(Select select, bool onlyTraining, const QString &heading,
                             const QString &noRecords)
{
    if (onlyTraining)
        select.where(pd::Trainingstatus, true);
    const Result<QList<Row>> rows = Table(tables::personaldetails).rows(select);
    if (!rows)
        return rows.failure();
    // No rows counts as a failure with the caller's message, so a report that is returned has at
    // least one member.
    if (rows->isEmpty())
        return Failure::message(noRecords);
    MemberReport report{heading, {}};
    for (const Row &row : *rows)
        report.members.append(memberLine(row));
    return report;
}

// Members are matched on the group's name, not on its key as the register reports do.
Select byName(const GroupChoice &group)
{
    Select select;
    select.orderBy({pd::Surname, pd::Firstname}).where(pd::Clubname, group.name);
    return select;
}

} // namespace

Result<MemberReport> licenceExpiryReport(const GroupChoice &group, const ReportMonth &month,
                                         bool onlyTraining)
{
    if (!group.isChosen())
        return Failure::message(
            QStringLiteral("Unable to continue because GROUP has not been selected. [L0800]"));
    if (!month.isChosen())
        return Failure::message(
            QStringLiteral("Invalid month or year. Unable to continue. [L0804]"));
    Select select = byName(group);
    // The range takes in the month's first day and stops before the next month's, so no month
    // length is needed: for March it runs from 1 March up to, but not including, 1 April.
    select.where(pd::Licenceexpiry, Select::Compare::GreaterOrEqual, month.firstDay())
        .where(pd::Licenceexpiry, Select::Compare::Less, month.nextFirstDay());
    // The empty-result text is the same either way; just its code tells whether the training
    // restriction was on.
    return members(select, onlyTraining,
                   QStringLiteral("LICENCE EXPIRY LISTING FOR ") + monthName(month.month) +
                       QLatin1Char(' ') + month.yearText(),
                   onlyTraining ? QStringLiteral("No members records to view. [L0764]")
                                : QStringLiteral("No members records to view. [L0948]"));
}

Result<MemberReport> membersListReport(const GroupChoice &group, bool onlyTraining)
{
    if (!group.isChosen())
        return Failure::message(
            QStringLiteral("Unable to continue because club has not been selected. [L0903]"));
    return members(byName(group), onlyTraining,
                   QStringLiteral("MEMBER LISTING FOR ") + group.name.toUpper(),
                   QStringLiteral("No members records to view. [L0814]"));
}

Result<MemberReport> noLicenceReport(const GroupChoice &group, bool onlyTraining)
{
    if (!group.isChosen())
        return Failure::message(
            QStringLiteral("Unable to continue because GROUP has not been selected. [L0869]"));
    Select select = byName(group);
    // An empty QVariant asks for rows with no expiry date, the same form the member filter uses
    // for its blank test.
    select.where(pd::Licenceexpiry, QVariant());
    return members(select, onlyTraining,
                   QStringLiteral("NO LICENCE LISTING FOR ") + group.name.toUpper(),
                   QStringLiteral("No members records to view. [L0858]"));
}

QString ageStatusText(const QString &ageStatus)
{
    // The comparison is exact, so a lower-case "j" gives the senior text.
    return ageStatus == u"J" ? QStringLiteral("JUNIOR (-15)") : QStringLiteral("SENIOR (16+)");
}

} // namespace tolvane::reports
