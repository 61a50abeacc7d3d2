#include "members/core/MemberHistory.h"

#include "members/core/TypedText.h"

namespace tolvane::members {

DbExpected<PickerEntries> gradePickerEntries(qint32 group)
{
    const DbExpected<QList<Row>> grades =
        Table(u"gradenames")
            .rows(Select().orderBy({QStringLiteral("Gradenumber")}).where(u"GroupRefno", group));
    if (!grades)
        return grades.error();
    PickerEntries entries;
    for (const Row &grade : *grades)
        entries.append({grade.text(u"Gradedescription"), grade.integer(u"Gradenumber")});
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
    return program == EditorProgram::Cashbox ? cashbox : office;
}

void makeLicenceCurrent(Row &member, const Row &licence)
{
    member.set(u"Licencenumber", licence.text(u"LicencenumberOld"));
    member.set(u"Licenceexpiry", licence.value(u"LicenceexpiryOld"));
}

DbExpected<bool> makeGradeCurrent(Row &member, const Row &grading)
{
    const qint32 number = grading.integer(u"Gradenumber");
    member.set(u"Gradedescription", grading.text(u"Gradedescription"));
    member.set(u"GradePassdate", grading.value(u"Gradepassdate"));
    member.set(u"Gradenumber", number);
    member.set(u"GradeTot", 0);
    const DbExpected<std::optional<Row>> grade =
        Table(u"gradenames")
            .first(Select()
                       .where(u"GroupRefno", member.integer(u"Clubnumber"))
                       .where(u"Gradenumber", number));
    if (!grade)
        return grade.error();
    if (*grade)
        member.set(u"GradeTot", (*grade)->integer(u"GradeTot"));
    return grade->has_value();
}

DbExpected<qint32> adjustSessionCount(qint32 member, qint32 by)
{
    const Table members(u"personaldetails");
    const DbExpected<int> changed =
        members.add(u"GradeTot", by, Select().where(u"PersonalUnique", member), Table::Floor::Zero);
    if (!changed)
        return changed.error();
    const DbExpected<std::optional<Row>> row = members.get(member);
    if (!row)
        return row.error();
    if (*changed == 0 || !*row)
        return DbError{DbError::Kind::NotFound, members.name(), {}, {}};
    return (*row)->integer(u"GradeTot");
}

int invalidLicenceEntries(const QString &number, QDate expiry)
{
    return int(trimmed(number).isEmpty()) + int(!expiry.isValid());
}

int invalidGradingEntries(qint32 gradeNumber, QDate passDate)
{
    return int(gradeNumber <= 0) + int(!passDate.isValid());
}

int invalidAwardEntries(const QString &description, const QString &score, const QString &venue,
                        QDate date)
{
    return int(trimmed(description).isEmpty()) + int(trimmed(score).isEmpty()) +
           int(trimmed(venue).isEmpty()) + int(!date.isValid());
}

} // namespace tolvane::members
