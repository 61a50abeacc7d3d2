#pragma once

#include "reports/core/ReportMonth.h"
#include "storage/core/Result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace tolvane::reports {

// One member as the member forms print him.
struct MemberLine
{
    QString firstname;
    QString surname;
    QString clubname;
    QString ageStatus;
    QString licenceNumber;
    QDate licenceExpiry;
    QString address1;
    QString address2;
    QString address3;
    QString county;
    QString postcode;
    QString telephone;
    QString mobile;
    bool training = false;
    QString nextOfKin;
    QString gradeDescription;
    QDate gradePassDate;
    QDate dob;
    QDate joinDate;
    QString email;
    QByteArray picture;
};

// The rows of a member form, in surname and first name order, with the heading.
struct MemberReport
{
    QString heading;
    QList<MemberLine> members;
};

// The members of the group (matched by its name, as the members carry it) whose licence
// expires in the month; only those in training when asked.
Result<MemberReport> licenceExpiryReport(const GroupChoice &group, const ReportMonth &month,
                                         bool onlyTraining);
// The group's members.
Result<MemberReport> membersListReport(const GroupChoice &group, bool onlyTraining);
// The group's members without a licence expiry.
Result<MemberReport> noLicenceReport(const GroupChoice &group, bool onlyTraining);

// "JUNIOR (-15)" for "J", "SENIOR (16+)" for anything else, an empty status included.
QString ageStatusText(const QString &ageStatus);

} // namespace tolvane::reports
