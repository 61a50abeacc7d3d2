#pragma once

#include "members/core/EditorSettings.h"
#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

#include <QDate>

namespace tolvane::members {

// The grades of a group for the grade picker: each Gradedescription with its Gradenumber as
// key, in Gradenumber order, so that entry n (after the prompt) is grade number n.
Result<PickerEntries> gradePickerEntries(qint32 group);
// What the grading panel reports when the grade picker cannot be filled for ADD or EDIT.
struct GradePickerTexts
{
    QString addNoGrades;
    QString addFailed;
    QString editNoGrades;
    QString editFailed;
};
const GradePickerTexts &gradePickerTexts(EditorProgram program);

// Makes a licence row the member's current licence (stored with the member's update).
void makeLicenceCurrent(Row &member, const Row &licence);

// Makes a grading row the member's current grade, with the session count of that grade of the
// member's group, or 0 when the group has no such grade (or it cannot be read). Returns whether
// the grade was found.
Result<bool> makeGradeCurrent(Row &member, const Row &grading);

// Adds one session to the member's count (by = 1) or takes one off (by = -1, never below 0),
// in one statement at once, and returns the stored count.
Result<qint32> adjustSessionCount(qint32 member, qint32 by);

// The number of invalid entries of the history panels: the texts are blank after trimming,
// the dates no dates.
int invalidLicenceEntries(const QString &number, QDate expiry);
int invalidGradingEntries(qint32 gradeNumber, QDate passDate);
int invalidAwardEntries(const QString &description, const QString &score, const QString &venue,
                        QDate date);

} // namespace tolvane::members
