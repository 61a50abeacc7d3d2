#pragma once

// The member look-ups other programs make. The member records (personaldetails) belong to the
// member editor's library: other folders read and count members through these operations.

#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

namespace tolvane::members {

// The members in training (Trainingstatus ticked), by surname, then first name.
Result<QList<Row>> membersInTraining();
// The member with this number; nullopt when there is none.
Result<std::optional<Row>> findMember(qint32 member);
// The member with this number when in training; nullopt otherwise.
Result<std::optional<Row>> findMemberInTraining(qint32 member);
// The number of members.
Result<int> memberCount();
// A session attended: one fewer to the member's next grading (GradeTot, never below 0), in one
// statement. Returns the number of members changed (0 when there is no such member).
Result<int> countAttendedSession(qint32 member);

} // namespace tolvane::members
