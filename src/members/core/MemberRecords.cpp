#include "members/core/MemberRecords.h"

#include "members/core/AgeStatus.h"
#include "members/core/TypedText.h"

namespace tolvane::members {

namespace {

const Table &members()
{
    static const Table table(u"personaldetails");
    return table;
}

} // namespace

Row newMemberRow(QDate today)
{
    Row row = members().newRow();
    row.set(u"Joindate", today);
    row.set(u"DOB", defaultDateOfBirth());
    return row;
}

QList<MemberField> checkMember(Row &member, QDate today)
{
    QList<MemberField> invalid;
    if (trimmed(member.text(u"Firstname")).isEmpty())
        invalid << MemberField::Firstname;
    if (trimmed(member.text(u"Surname")).isEmpty())
        invalid << MemberField::Surname;
    if (trimmed(member.text(u"Postcode")).isEmpty())
        invalid << MemberField::Postcode;
    const QDate born = member.date(u"DOB");
    if (born.isValid())
        member.set(u"AgeStatus", ageStatus(born, today));
    else
        invalid << MemberField::DateOfBirth;
    if (!member.date(u"Joindate").isValid())
        invalid << MemberField::JoinDate;
    return invalid;
}

DbExpected<std::optional<Row>> defaultGrade(qint32 group, const QString &ageStatus)
{
    return Table(u"gradenames")
        .first(Select()
                   .orderBy({QStringLiteral("Gradenumber")})
                   .where(u"GroupRefno", group)
                   .where(u"Gradecode", defaultGradeMark(ageStatus)));
}

void setCurrentGrade(Row &member, const std::optional<Row> &grade, QDate passDate)
{
    member.set(u"Gradenumber", grade ? grade->integer(u"Gradenumber") : 0);
    member.set(u"GradeTot", grade ? grade->integer(u"GradeTot") : 0);
    member.set(u"Gradedescription", grade ? grade->text(u"Gradedescription") : QString());
    member.set(u"GradePassdate", grade ? QVariant(passDate) : QVariant());
}

DbResult assignGroup(Row &member, qint32 group)
{
    const Table groups(u"groupnames");
    const DbExpected<std::optional<Row>> found = groups.get(group);
    if (!found)
        return found.error();
    if (!*found)
        return DbError{DbError::Kind::NotFound, groups.name(), {}, {}};
    member.set(u"Clubnumber", group);
    member.set(u"Clubname", (*found)->text(u"Clubname"));
    member.set(u"ClubType", (*found)->integer(u"ClubType"));
    return {};
}

void clearGroup(Row &member)
{
    member.set(u"Clubnumber", 0);
    member.set(u"Clubname", QString());
    member.set(u"ClubType", 0);
}

const GroupTypeTexts &groupTypeTexts(EditorProgram program)
{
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
    member.set(u"MemberTypeNo", position);
    member.set(u"MemberTypeDesc", description);
}

void clearMembershipType(Row &member)
{
    assignMembershipType(member, 0, QString());
}

DbExpected<qint32> insertMember(Row &member, const std::optional<FirstLicence> &licence)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    const DbExpected<qint32> key = members().post(member);
    if (!key)
        return key.error();
    if (member.integer(u"Gradenumber") != 0) {
        const DbExpected<qint32> grading =
            Table(u"oldgrades")
                .insert({{u"Gradepersonunique", *key},
                         {u"Gradedescription", member.text(u"Gradedescription")},
                         {u"Gradenumber", member.integer(u"Gradenumber")},
                         {u"Gradepassdate", member.date(u"GradePassdate")}});
        if (!grading)
            return grading.error();
        if (licence) {
            const DbExpected<qint32> first = Table(u"oldlicences")
                                                 .insert({{u"LicenceReference", *key},
                                                          {u"LicencenumberOld", licence->number},
                                                          {u"LicenceexpiryOld", licence->expiry}});
            if (!first)
                return first.error();
        }
    }
    if (const DbResult committed = transaction.commit(); !committed)
        return committed.error();
    return *key;
}

DbResult toggleMemberFlag(qint32 member, QStringView field)
{
    const DbExpected<std::optional<Row>> found = members().get(member);
    if (!found)
        return found.error();
    if (!*found)
        return DbError{DbError::Kind::NotFound, members().name(), {}, {}};
    Row row = **found;
    row.set(field, !row.logical(field));
    return members().post(row).result();
}

DbExpected<std::optional<Row>> findMemberNearest(const QString &surname, const QString &firstName)
{
    return members().findNearest(u"surnamefirstname", {surname, firstName});
}

DbResult deleteMember(qint32 member)
{
    return members().remove(member);
}

} // namespace tolvane::members
