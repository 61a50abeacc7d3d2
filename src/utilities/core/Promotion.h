#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "utilities/core/GroupGrades.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tolvane::utilities {

// A grading run promotes for real (Update) or only shows what a grading would need
// (Simulation); the two say the same things with their own tags.
enum class RunKind
{
    Update,
    Simulation,
};

// A member taking part in a run.
struct RunMember
{
    qint32 number = 0;
    QString firstname;
    QString surname;
    QString gradeDescription;
    qint32 gradeNumber = 0;
};

// What must hold before a run starts: members on file, a month and a group chosen.
Result<> runCanStart(RunKind kind, bool monthChosen, qint32 group);

// Deletes the proposals of the last run. The run goes on after a failure, once it is shown.
Result<> clearProposals();

// The members of the group in training who have a booking-extras row, each once, in surname,
// first-name order; with a tolerance only those with at most that many sessions to go.
Result<QList<RunMember>> runMembers(qint32 group, std::optional<qint32> tolerance);

// The proposals of one run: the members, and the problems that stopped the run (one message
// each, shown in order). A run with problems does not go on to its second stage.
struct ProposalRun
{
    QList<RunMember> members;
    QStringList problems;
};

// Proposes each member's next grade in the group's set, excluded. A member whose grade is not
// in the set gets no proposal; one at the last grade is a problem, and so is a failed read of
// the members or grades. Fails when the group has no member taking part.
Result<ProposalRun> makeProposals(RunKind kind, qint32 group, std::optional<qint32> tolerance);

// The member's proposal; nullopt when he has none.
Result<std::optional<Row>> proposalOf(qint32 member);
// Includes or excludes the member's proposal; a member without one stays without.
Result<> setIncluded(qint32 member, bool included);
// The member's proposed grade becomes `grade`; a member without a proposal gets one, excluded.
Result<> changeProposedGrade(qint32 member, const Grade &grade);

// What a commit did.
struct CommitOutcome
{
    int done = 0;
    int notUpdated = 0;

    // The box shown after the commit: the count of members not found, or of those promoted.
    Failure report() const;
};

// A commit needs at least one proposal; the number of proposals.
Result<int> commitCanStart();

// Promotes every included proposal's member in member-number order: the new grade, the grading
// day as pass date and the grade's session count, and one grade-history row, written together
// so that a member is never promoted without his history row. A proposal whose member is gone
// counts as not updated. A failure ends the walk; the members promoted before stay promoted.
// progress is told the members promoted and the number of proposals.
Result<CommitOutcome> commitProposals(QDate gradingDay,
                                      const std::function<void(int, int)> &progress = {});

} // namespace tolvane::utilities
