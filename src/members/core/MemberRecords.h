#pragma once

#include "members/core/EditorSettings.h"
#include "storage/core/Table.h"

#include <QDate>
#include <QList>
#include <optional>

namespace tolvane::members {

// The checked fields of a member form, each a control that turns yellow when bad.
enum class MemberField
{
    Firstname,
    Surname,
    Postcode,
    DateOfBirth,
    JoinDate,
};

// The date of birth a new member starts with until the user picks one.
inline QDate defaultDateOfBirth()
{
    return QDate(1985, 1, 1);
}

// A new member row as the form starts it: the table's defaults, joined today, born on the
// default date of birth.
Row newMemberRow(QDate today);

// Checks a member before a save: first name, surname and post code must not be blank, the
// dates of birth and joining must be dates. A good date of birth sets AgeStatus by the age
// rule, so every save recomputes it. Returns the bad fields in form order.
QList<MemberField> checkMember(Row &member, QDate today);

// The group's default grade for an age status: the first of its grades, in Gradenumber
// order, whose Gradecode is the age's mark; nullopt when there is none.
Result<std::optional<Row>> defaultGrade(qint32 group, const QString &ageStatus);

// Sets the member's current grade: Gradenumber, Gradedescription and GradeTot from the grade
// and GradePassdate = passDate, or all cleared (0, empty) without a grade.
void setCurrentGrade(Row &member, const std::optional<Row> &grade, QDate passDate);

// The member's primary group: Clubnumber, Clubname and ClubType of the group's own row, so
// that the type stored is always the group's.
Result<> assignGroup(Row &member, qint32 group);
void clearGroup(Row &member);

// What the group and membership-type page reports: an assignment that exists or is missing,
// a choice not made, a failed assignment, and its questions.
struct GroupTypeTexts
{
    QString groupAlreadyAssigned;
    QString groupEditNone;
    QString groupPageTypeNotChosen;
    QString groupSaveNotChosen;
    QString groupUpdateNotChosen;
    QString groupSaveFailed;
    QString groupUpdateFailed;
    QString groupDeleteNone;
    QString groupDeleteQuestion;
    QString typeAlreadyAssigned;
    QString typeNoneDefined; // empty: the program does not check
    QString typeEditNone;
    QString typeEditNoneDefined; // empty: the program does not check
    QString typeNotChosen;
    QString typeDeleteNone;
    QString typeDeleteQuestion;
};
const GroupTypeTexts &groupTypeTexts(EditorProgram program);

// The membership type as the member stores it: its 1-based position in the list of types
// ordered by MembTypeUniq (not its key) and its text.
void assignMembershipType(Row &member, int position, const QString &description);
void clearMembershipType(Row &member);

// A sports licence given to a new member at the desk.
struct FirstLicence
{
    QString number;
    QDate expiry;
};

// Writes a new member and, when it has a current grade, its first grading row (and, with a
// first licence, the licence row after it) as one transaction: a failed history row leaves
// no member behind. Returns the new member number; a failure names its table.
Result<qint32> insertMember(Row &member, const std::optional<FirstLicence> &licence);

// Flips a logical field of a stored member ("Trainingstatus", "PhotoTag") at once.
Result<> toggleMemberFlag(qint32 member, Field field);

// The member a search lands on: the first whose surname and first name sort at or after the
// typed ones, the last member when none does; nullopt only when there are no members.
Result<std::optional<Row>> findMemberNearest(const QString &surname, const QString &firstName);

// Deletes the member row only: gradings, licences, awards and every other row carrying the
// member number stay, and the number is never given to another member.
Result<> deleteMember(qint32 member);

} // namespace tolvane::members
