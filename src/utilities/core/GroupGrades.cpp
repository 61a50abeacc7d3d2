/*
 * Reads a group's grade set and the list of groups, and looks up one grade in a set already read.
 * Callers depend on the order of the set: makeProposals() takes the element after a member's grade
 * as his next one, and the new-grade picker treats a grade number as a place in the list.
 */
#include "utilities/core/GroupGrades.h"

#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::utilities {

namespace gn = fields::gradenames;

Result<QList<Grade>> groupGrades(qint32 group)
{
    const Result<QList<Row>> rows = Table(tables::gradenames)
                                        .rows(Select(indexes::gradenames::gradenumberindex)
                                                  .where(gn::GroupRefno, group));
    if (!rows)
        return rows.failure();
    QList<Grade> grades;
    for (const Row &row : *rows)
        grades.append({row.integer(gn::Gradenumber), row.text(gn::Gradedescription),
                       row.integer(gn::GradeTot), row.integer(gn::GradeStockCode)});
    // A group without grades gives an empty list, not a failure.
    return grades;
}

Result<PickerEntries> groupEntries()
{
    return pickerEntries(tables::groupnames, Select(indexes::groupnames::idxClubName),
                         fields::groupnames::Clubname);
}

std::optional<Grade> gradeNumbered(const QList<Grade> &grades, qint32 number)
{
    for (const Grade &grade : grades) {
        if (grade.number == number)
            return grade;
    }
    return std::nullopt;
}

} // namespace tolvane::utilities
