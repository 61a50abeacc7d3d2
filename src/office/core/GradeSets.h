#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Table.h"

#include <QChar>
#include <QString>

namespace tolvane::office {

// A group's grade set: its grades in order 1..n (Gradenumber), each with a description, the
// number of sessions to attend at it and the belt's stock item, and the group's default junior
// ("J") and senior ("S") grade.

struct GradeEntry
{
    QString description;  // Gradedescription
    QString sessions;     // GradeTot as typed: a whole number
    qint32 stockItem = 0; // GradeStockCode: the belt item's Unique; 0 when none is chosen
};

// The grades of a group in their order; group 0 (none chosen) has none.
Select gradesOfGroup(qint32 group);

// The entries that cannot be stored: a blank description, sessions that are not a whole
// number, no stock item. With no stock item in the table, no grade can be stored.
int countInvalidGrade(const GradeEntry &grade);

// Stores a new grade at the end of the group's order (key 0; refused while no group is
// chosen), or over the grade with this key.
Result<qint32> storeGrade(qint32 group, qint32 key, const GradeEntry &grade);
// Deletes a grade; the grades of its group behind it move up, and so do the members of the
// group who hold them. Members of the deleted grade keep what they stored.
Result<> deleteGrade(qint32 key);
// The move list: each of the group's grades' description and key in order.
Result<PickerEntries> gradeMoveEntries(qint32 group);
// Stores the order of a move list; the group's members follow their grades to the new numbers.
Result<> reorderGrades(const QList<qint32> &keys);

// Moves the mark ('J' or 'S') of the grade's group to this grade: the grade that had it keeps
// " ". One transaction, so that the group is never left without the mark it had. A grade that
// already carries "J" or "S" is refused.
Result<> setDefaultMark(qint32 gradeKey, QChar mark);

} // namespace tolvane::office
