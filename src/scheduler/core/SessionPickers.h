#pragma once

#include "storage/core/PickerEntry.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>

namespace tolvane::scheduler {

// A session type of the editor's list: a group, its number and its instructor.
struct SessionType
{
    QString name;
    int group = 0;
    int instructor = 0;
};

// The groups by name; a failed read is "[L0612]".
Result<QList<SessionType>> sessionTypes();
// The instructors by number; a failed read is "[L0497]".
Result<PickerEntries> instructorEntries();

} // namespace tolvane::scheduler
