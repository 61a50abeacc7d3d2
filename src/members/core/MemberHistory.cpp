/*
 * Supports a member's grading, licence and award history: it fills the grade picker, copies a
 * chosen history row into the member's current fields, moves the session count and counts bad
 * panel entries. The two functions that make a row current change just the Row they are given, so
 * nothing is stored until the caller posts it. adjustSessionCount is different and writes to the
 * table at once.
 */
#include "members/core/MemberHistory.h"

#include "members/core/TypedText.h"

namespace tolvane::members {

namespace pd = fields::personaldetails;
namespace gn = fields::gradenames;

Result<PickerEntries> gradePickerEntries(qint32 group)
{
    const Result<QList<Row>> grades =
        Table(tables::gradenames)
            .rows(Select().orderBy({gn::Gradenumber}).where(gn::GroupRefno, group));
    if (!grades)
        return grades.failure();
    PickerEntries entries;
    for (const Row &grade : *grades)
        entries.append({grade.text(gn::Gradedescription), grade.integer(gn::Gradenumber)});
    return entries;
}

const GradePickerTexts &gradePickerTexts(EditorProgram program)
{
    static const GradePickerTexts office{
        .addNoGrades = QStringLiteral("Cannot continue - No Grade details found. [TL:L6164]"),
        .addFailed = QStringLiteral("Unable to load combo box with grades. [TL:L6202]"),
        .editNoGrades = QStringLiteral("Cannot continue - No Grade details found. [TL:L6280]"),
        .editFailed = QStringLiteral("Unable to load combo box with grades. [TL:L4727]"),
    };
    static const GradePickerTexts cashbox{
        .addNoGrades = QStringLiteral("Unable to continue - no grade details found. [CB:L3032]"),
        .addFailed = QStringLiteral("Unable to load combo box with grades. [CB:L3081]"),
        .editNoGrades = QStringLiteral("Unable to continue - no grade details found. [CB:L3146]"),
        .editFailed = QStringLiteral("Unable to load combo box with grades. [CB:L3169]"),
    };
    // Any program other than Cashbox gets the office texts.
    return program == EditorProgram::Cashbox ? cashbox : office;
}

void makeLicenceCurrent(Row &member, const Row &licence)
{
    member.set(pd::Licencenumber, licence.text(fields::oldlicences::LicencenumberOld));
    member.set(pd::Licenceexpiry, licence.value(fields::oldlicences::LicenceexpiryOld));
}

Result<bool> makeGradeCurrent(Row &member, const Row &grading)
{
    namespace og = fields::oldgrades;
    const qint32 number = grading.integer(og::Gradenumber);
    member.set(pd::Gradedescription, grading.text(og::Gradedescription));
    member.set(pd::GradePassdate, grading.value(og::Gradepassdate));
    member.set(pd::Gradenumber, number);
    // Cleared before the look-up, so that a failed read or a missing grade leaves 0 and not the
    // count of the previous grade.
    member.set(pd::GradeTot, 0);
    // Grade numbers are looked up within the member's own group, so Clubnumber has to be set on
    // the row beforehand.
    const Result<std::optional<Row>> grade =
        Table(tables::gradenames)
            .first(Select()
                       .where(gn::GroupRefno, member.integer(pd::Clubnumber))
                       .where(gn::Gradenumber, number));
    if (!grade)
        return grade.failure();
    if (*grade)
        member.set(pd::GradeTot, (*grade)->integer(gn::GradeTot));
    return grade->has_value();
}

Result<qint32> adjustSessionCount(qint32 member, qint32 by)
{
    const Table members(tables::personaldetails);
    // The table does the addition itself, so the result does not rest on a count read earlier.
    // With the floor at zero, a count of 0 and by = -1 stays 0.
    const Result<int> changed = members.add(
        pd::GradeTot, by, Select().where(pd::PersonalUnique, member), Table::Floor::Zero);
    if (!changed)
        return changed.failure();
    const Result<std::optional<Row>> row = members.get(member);
    if (!row)
        return row.failure();
    // No row changed, or no row on reading back, both count as a member that does not exist.
    if (*changed == 0 || !*row)
        return DataError{DataError::Kind::NotFound, members.name(), {}, {}};
    return (*row)->integer(pd::GradeTot);
}

int invalidLicenceEntries(const QString &number, QDate expiry)
{
    // Each failed test converts to 1, so a blank number with an invalid date gives 2.
    return int(trimmed(number).isEmpty()) + int(!expiry.isValid());
}

int invalidGradingEntries(qint32 gradeNumber, QDate passDate)
{
    // A grade number of 0 or below counts as no grade chosen.
    return int(gradeNumber <= 0) + int(!passDate.isValid());
}

int invalidAwardEntries(const QString &description, const QString &score, const QString &venue,
                        QDate date)
{
    return int(trimmed(description).isEmpty()) + int(trimmed(score).isEmpty()) +
           int(trimmed(venue).isEmpty()) + int(!date.isValid());
}

} // namespace tolvane::members
