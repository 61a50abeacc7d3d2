#pragma once

// The member look-ups other programs make. The member records (personaldetails) belong to the
// member editor's library: other folders read and count members through these operations.

#include "storage/core/DbResult.h"
#include "storage/core/Row.h"

#include <QList>
#include <optional>

namespace tolvane::members {

// The members in training (Trainingstatus ticked), by surname, then first name.
DbExpected<QList<Row>> membersInTraining();
// The member with this number; nullopt when there is none.
DbExpected<std::optional<Row>> findMember(qint32 member);
// The member with this number when in training; nullopt otherwise.
DbExpected<std::optional<Row>> findMemberInTraining(qint32 member);
// The number of members.
DbExpected<int> memberCount();
// A session attended: one fewer to the member's next grading (GradeTot, never below 0), in one
// statement. Returns the number of members changed (0 when there is no such member).
DbExpected<int> countAttendedSession(qint32 member);

} // namespace tolvane::members
