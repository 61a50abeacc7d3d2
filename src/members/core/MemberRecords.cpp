/*
 * Creates, checks, changes and stores member rows. One group of helpers works on a Row in memory,
 * filling in its group, membership type, current grade and age status, and leaves storing it to
 * the caller. Another writes to the database at once: insertMember, toggleMemberFlag and
 * deleteMember. A new member starts in newMemberRow, and insertMember expects the finished row,
 * because it decides from the Gradenumber on it whether to write history rows.
 */
#include "members/core/MemberRecords.h"

#include "members/core/AgeStatus.h"
#include "members/core/TypedText.h"

namespace tolvane::members {

namespace {

const Table &members()
{
    static const Table table(tables::personaldetails);
    return table;
}

} // namespace

Row newMemberRow(QDate today)
{
    Row row = members().newRow();
    row.set(fields::personaldetails::Joindate, today);
    row.set(fields::personaldetails::DOB, defaultDateOfBirth());
    return row;
}

// Runs every check instead of stopping at the first, so that a form can mark all bad fields
// together. A blank surname with an invalid date of birth returns Surname and then DateOfBirth.
QList<MemberField> checkMember(Row &member, QDate today)
{
    QList<MemberField> invalid;
    if (trimmed(member.text(fields::personaldetails::Firstname)).isEmpty())
        invalid << MemberField::Firstname;
    if (trimmed(member.text(fields::personaldetails::Surname)).isEmpty())
        invalid << MemberField::Surname;
    if (trimmed(member.text(fields::personaldetails::Postcode)).isEmpty())
        invalid << MemberField::Postcode;
    const QDate born = member.date(fields::personaldetails::DOB);
    // The row is changed here as well as checked, so the caller has to keep using it afterwards.
    // With an invalid date of birth the AgeStatus already on the row stays.
    if (born.isValid())
        member.set(fields::personaldetails::AgeStatus, ageStatus(born, today));
    else
        invalid << MemberField::DateOfBirth;
    if (!member.date(fields::personaldetails::Joindate).isValid())
        invalid << MemberField::JoinDate;
    return invalid;
}

Result<std::optional<Row>> defaultGrade(qint32 group, const QString &ageStatus)
{
    // Should several grades of the group carry the mark, say numbers 2 and 5, the ascending order
    // makes first() return number 2.
    return Table(tables::gradenames)
        .first(Select()
                   .orderBy({fields::gradenames::Gradenumber})
                   .where(fields::gradenames::GroupRefno, group)
                   .where(fields::gradenames::Gradecode, defaultGradeMark(ageStatus)));
}

void setCurrentGrade(Row &member, const std::optional<Row> &grade, QDate passDate)
{
    // Number 0 stands for no current grade; insertMember tests for it and then writes no history
    // rows.
    member.set(fields::personaldetails::Gradenumber,
               grade ? grade->integer(fields::gradenames::Gradenumber) : 0);
    member.set(fields::personaldetails::GradeTot,
               grade ? grade->integer(fields::gradenames::GradeTot) : 0);
    member.set(fields::personaldetails::Gradedescription,
               grade ? grade->text(fields::gradenames::Gradedescription) : QString());
    // The empty QVariant clears the pass date whatever passDate was handed in. Both branches are
    // QVariant because the conditional operator needs one common type.
    member.set(fields::personaldetails::GradePassdate, grade ? QVariant(passDate) : QVariant());
}

Result<> assignGroup(Row &member, qint32 group)
{
    const Table groups(tables::groupnames);
    const Result<std::optional<Row>> found = groups.get(group);
    // There are two ways to fail: the read itself, and a read that finds no such group. Both
    // return before the first set, so the member keeps its old group.
    if (!found)
        return found.failure();
    if (!*found)
        return DataError{DataError::Kind::NotFound, groups.name(), {}, {}};
    // Number, name and type change together; setting one alone would leave the member with a name
    // or type that belongs to another group.
    member.set(fields::personaldetails::Clubnumber, group);
    member.set(fields::personaldetails::Clubname, (*found)->text(fields::groupnames::Clubname));
    member.set(fields::personaldetails::ClubType, (*found)->integer(fields::groupnames::ClubType));
    return {};
}

void clearGroup(Row &member)
{
    // Resets the same three fields that assignGroup fills, so a field added there has to be reset
    // here too.
    member.set(fields::personaldetails::Clubnumber, 0);
    member.set(fields::personaldetails::Clubname, QString());
    member.set(fields::personaldetails::ClubType, 0);
}

const GroupTypeTexts &groupTypeTexts(EditorProgram program)
{
    // A local static is built on the first call and lives until the program ends, so a caller may
    // keep the returned reference.
    static const GroupTypeTexts office{
        .groupAlreadyAssigned = QStringLiteral(
            "Group and Group Type has already been assigned to this person. [TL:L6631]"),
        .groupEditNone =
            QStringLiteral("Unable to EDIT - no GROUP has been assigned to this person [TL:L4982]"),
        .groupPageTypeNotChosen =
            QStringLiteral("You must select a Group Type / Group. [TL:L10744]"),
        .groupSaveNotChosen =
            QStringLiteral("Group or Group Type has not been selected. [TL:L6750]"),
        .groupUpdateNotChosen =
            QStringLiteral("Group or Group Type has not been selected. [TL:L6726]"),
        .groupSaveFailed =
            QStringLiteral("Unable to Insert the GROUP details in the Personal Table [TL:L2720]"),
        .groupUpdateFailed =
            QStringLiteral("Unable to update the GROUP details in the Personal Table [TL:L5037]"),
        .groupDeleteNone = QStringLiteral("No GROUP has been assigned to this person!"),
        .groupDeleteQuestion =
            QStringLiteral("Are you sure you wish to remove the GROUP details for this person?"),
        .typeAlreadyAssigned = QStringLiteral(
            "Unable to ADD - TYPE has already been assigned to this person [TL:L10332]"),
        .typeNoneDefined = QStringLiteral("There are no TYPE details defined. [TL:L10336]"),
        .typeEditNone = QStringLiteral(
            "Unable to EDIT - no MEMBERSHIP TYPE has been assigned to this person [TL:L10380]"),
        .typeEditNoneDefined =
            QStringLiteral("There are no MEMBER TYPE details defined. [TL:L10384]"),
        .typeNotChosen = QStringLiteral("MEMBERSHIP TYPE has NOT been selected!"),
        .typeDeleteNone = QStringLiteral("No MEMBERSHIP TYPE has been assigned to this person!"),
        .typeDeleteQuestion = QStringLiteral(
            "Are you sure you wish to remove the Membership Type details for this person?"),
    };
    // Designated initializers have to follow the order in which the struct declares its fields. A
    // field left out would become an empty text, which for some of these fields means that the
    // program does not check.
    static const GroupTypeTexts cashbox{
        .groupAlreadyAssigned = QStringLiteral(
            "Unable to ADD - GROUP has already been assigned to this person [CB:L2531]"),
        .groupEditNone =
            QStringLiteral("Unable to EDIT - no GROUP has been assigned to this person [CB:L3552]"),
        .groupPageTypeNotChosen =
            QStringLiteral("You must select a GROUP / GROUP TYPE. [CB:L7330]"),
        .groupSaveNotChosen = QStringLiteral("No GROUP has been selected!"),
        .groupUpdateNotChosen =
            QStringLiteral("No GROUP / GROUP TYPE has been selected. [CB:L3598]"),
        .groupSaveFailed =
            QStringLiteral("Unable to Insert the GROUP details in the Personal Table [TL:L2720]"),
        .groupUpdateFailed =
            QStringLiteral("Unable to update the GROUP details in the Personal Table [TL:L5037]"),
        .groupDeleteNone = QStringLiteral("No GROUP has been assigned to this person!"),
        .groupDeleteQuestion =
            QStringLiteral("Are you sure you wish to remove\nthe group details for this person?"),
        .typeAlreadyAssigned =
            QStringLiteral("Unable to ADD - membership type has already been assigned. [CB:L6745]"),
        .typeNoneDefined = QString(),
        .typeEditNone =
            QStringLiteral("Unable to EDIT - membership type has NOT been assigned. [CB:L6772]"),
        .typeEditNoneDefined = QString(),
        .typeNotChosen =
            QStringLiteral("membership type details have not been selected. [CB:L6825]"),
        .typeDeleteNone = QStringLiteral("Membership type has NOT been assigned. [CB:L6770]"),
        .typeDeleteQuestion = QStringLiteral(
            "Are you sure you wish to remove the membership type details for this person?"),
    };

    return program == EditorProgram::Cashbox ? cashbox : office;
}

void assignMembershipType(Row &member, int position, const QString &description)
{
    member.set(fields::personaldetails::MemberTypeNo, position);
    member.set(fields::personaldetails::MemberTypeDesc, description);
}

void clearMembershipType(Row &member)
{
    // Positions start at 1, so 0 with an empty text means no membership type.
    assignMembershipType(member, 0, QString());
}

Result<qint32> insertMember(Row &member, const std::optional<FirstLicence> &licence)
{
    // Every write below belongs to this transaction. A return before commit() gives up all of
    // them, which is why each result is checked before the next step.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    // The member goes first because the history rows carry the key it gets here.
    const Result<qint32> key = members().post(member);
    if (!key)
        return key.failure();
    // The grading row repeats the grade fields of the member row, so the current grade and its
    // first history entry agree. A Gradenumber of 0 skips this row and also the licence row nested
    // below.
    if (member.integer(fields::personaldetails::Gradenumber) != 0) {
        const Result<qint32> grading =
            Table(tables::oldgrades)
                .insert({{fields::oldgrades::Gradepersonunique, *key},
                         {fields::oldgrades::Gradedescription,
                          member.text(fields::personaldetails::Gradedescription)},
                         {fields::oldgrades::Gradenumber,
                          member.integer(fields::personaldetails::Gradenumber)},
                         {fields::oldgrades::Gradepassdate,
                          member.date(fields::personaldetails::GradePassdate)}});
        if (!grading)
            return grading.failure();
        // The licence row takes the number and expiry handed in, not the Licencenumber and
        // Licenceexpiry of the member row, so the caller has to keep the two in step.
        if (licence) {
            const Result<qint32> first =
                Table(tables::oldlicences)
                    .insert({{fields::oldlicences::LicenceReference, *key},
                             {fields::oldlicences::LicencenumberOld, licence->number},
                             {fields::oldlicences::LicenceexpiryOld, licence->expiry}});
            if (!first)
                return first.failure();
        }
    }
    // The key is returned only once the commit has succeeded, so a caller holding a key knows the
    // rows are stored.
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    return *key;
}

Result<> toggleMemberFlag(qint32 member, Field field)
{
    const Result<std::optional<Row>> found = members().get(member);
    if (!found)
        return found.failure();
    if (!*found)
        return DataError{DataError::Kind::NotFound, members().name(), {}, {}};
    // Works on a copy of the row as just read from the table, so edits pending in an open form are
    // not stored along with the flag. The flag is reversed from its stored value, not from what a
    // screen shows.
    Row row = **found;
    row.set(field, !row.logical(field));
    return members().post(row).result();
}

Result<std::optional<Row>> findMemberNearest(const QString &surname, const QString &firstName)
{
    // The two values must follow the column order of the index; swapped, surnames would be
    // compared with first names.
    return members().findNearest(indexes::personaldetails::surnamefirstname, {surname, firstName});
}

Result<> deleteMember(qint32 member)
{
    return members().remove(member);
}

} // namespace tolvane::members
