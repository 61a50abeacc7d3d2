#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

// The member table as the other programs read and count it: they ask here, and never write
// their own queries on it.
namespace tolvane::members {

// How many members the table holds.
Result<int> memberCount();

// The members in training (Trainingstatus ticked), by surname, then first name.
Result<QList<Row>> membersInTraining();

// The member with this number when he is in training; a member who is not is "not found".
Result<std::optional<Row>> memberInTraining(qint32 number);

// The member with this number, in training or not.
Result<std::optional<Row>> memberByNumber(qint32 number);

// A paid session counts towards the member's next grading: his GradeTot goes down by one, never
// below 0, in one statement so that another program's change meanwhile is kept. Returns how
// many members were counted (0 when the number is no member's).
Result<int> countSessionTowardsGrading(qint32 number);

} // namespace tolvane::members
