#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::utilities {

// One grade of a group's grade set.
struct Grade
{
    qint32 number = 0;
    QString description;
    qint32 sessions = 0; // GradeTot: the sessions to attend before the next grading
    qint32 beltStockItem = 0;
};

// The group's grade set in grade-number order.
Result<QList<Grade>> groupGrades(qint32 group);

// The groups in name order, each with its key, for the group pickers.
Result<PickerEntries> groupEntries();

// The grade with this number in the set; nullopt when there is none.
std::optional<Grade> gradeNumbered(const QList<Grade> &grades, qint32 number);

} // namespace tolvane::utilities
