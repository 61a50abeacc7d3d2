/*
 * Holds the state of a grading run and turns each user action into the step the page shows next.
 * start() checks the choices, loads the grade set and clears old proposals; an update then runs
 * propose() at once, while a simulation first stops at the tolerance step. A run without problems
 * fills m_members, and the methods for moving, including and changing a grade then work on the
 * member at m_current. The proposals themselves stay in the database, found by member number, so
 * commit() works from there and not from the session.
 */
#include "utilities/core/GradingSession.h"

#include <algorithm>

namespace tolvane::utilities {

// Step changes pass through here, so m_step and the step in the returned transition agree. Passing
// m_step itself keeps the page where it is and only shows the messages.
GradingTransition GradingSession::go(GradingStep next, QList<Failure> messages)
{
    m_step = next;
    return {next, std::move(messages), false};
}

std::optional<RunMember> GradingSession::currentMember() const
{
    // m_current is 0 for an empty list too, so emptiness must be tested before indexing.
    if (m_members.isEmpty())
        return std::nullopt;
    return m_members.at(m_current);
}

Result<std::optional<Row>> GradingSession::currentProposal() const
{
    if (m_members.isEmpty())
        return std::optional<Row>();
    return proposalOf(m_members.at(m_current).number);
}

Result<> GradingSession::loadGrades(qint32 group)
{
    m_group = group;
    const Result<QList<Grade>> grades = groupGrades(group);
    // A failed read empties the set, so the grades of the group loaded before cannot be offered
    // for this one.
    m_grades = grades ? *grades : QList<Grade>();
    if (!grades)
        return grades.failure().withMessage(
            QStringLiteral("Unable to load combo box with Grades. [L0368]"));
    return {};
}

GradingTransition GradingSession::start(RunKind kind, bool monthChosen, qint32 group,
                                        QDate gradingDay)
{
    // The check comes before any assignment: a refused start leaves the step, the members and the
    // stored proposals as they were.
    if (const Result<> can = runCanStart(kind, monthChosen, group); !can)
        return go(m_step, {can.failure()});
    m_kind = kind;
    m_gradingDay = gradingDay;
    m_members.clear();
    m_current = 0;
    QList<Failure> messages;
    if (const Result<> loaded = loadGrades(group); !loaded)
        messages.append(loaded.failure());
    // A failed delete is told and the run goes on: the proposals are written over.
    if (const Result<> cleared = clearProposals(); !cleared)
        messages.append(cleared.failure());
    if (kind == RunKind::Simulation)
        return go(GradingStep::Tolerance, messages);
    GradingTransition proposed = propose();
    // Failures of the load and the delete go in front of those from propose(), in the order they
    // happened.
    messages.append(proposed.messages);
    proposed.messages = messages;
    return proposed;
}

GradingTransition GradingSession::propose(std::optional<qint32> tolerance)
{
    const Result<ProposalRun> run =
        makeProposals(m_kind, m_group, m_kind == RunKind::Simulation ? tolerance : std::nullopt);
    if (!run)
        return go(m_step, {run.failure()});
    // Problems keep the page on its step, and m_members is not filled from such a run.
    if (!run->problems.isEmpty()) {
        QList<Failure> messages;
        for (const QString &problem : run->problems)
            messages.append(Failure::message(problem));
        if (m_kind == RunKind::Simulation)
            messages.append(Failure::message(QStringLiteral("Unable to set up query. [L1918]")));
        return go(m_step, messages);
    }
    m_members = run->members;
    m_current = 0;
    return go(GradingStep::Members);
}

GradingTransition GradingSession::back()
{
    m_members.clear();
    m_current = 0;
    return go(GradingStep::DateAndGroup);
}

void GradingSession::moveTo(int member)
{
    // With 5 members, 7 becomes 4 and -1 becomes 0. An empty list would give std::clamp an upper
    // bound of -1, below its lower one.
    if (!m_members.isEmpty())
        m_current = std::clamp(member, 0, int(m_members.size()) - 1);
}

Result<> GradingSession::include(bool included)
{
    if (m_members.isEmpty())
        return {};
    return setIncluded(m_members.at(m_current).number, included);
}

Result<> GradingSession::includeAll(bool included, const std::function<void(int)> &progress)
{
    Result<> result;
    for (int index = 0; index < m_members.size(); ++index) {
        result = setIncluded(m_members.at(index).number, included);
        if (!result)
            break;
        if (progress)
            progress(index + 1);
    }
    // Runs after a failed write too, so the first member is on screen either way.
    moveTo(0);
    return result;
}

GradingTransition GradingSession::changeNewGrade()
{
    if (m_members.isEmpty())
        return go(m_step);
    return go(GradingStep::NewGrade);
}

int GradingSession::newGradeEntry() const
{
    // In a set of 5 grades, number 3 gives entry 3, while 0 or 6 gives the prompt.
    const std::optional<RunMember> member = currentMember();
    // The picker lists the prompt, then the set: a grade number is a place in it.
    if (!member || member->gradeNumber <= 0 || member->gradeNumber > m_grades.size())
        return 0;
    return member->gradeNumber;
}

GradingTransition GradingSession::chooseNewGrade(qint32 gradeNumber)
{
    if (gradeNumber == 0)
        return go(m_step, {Failure::message(QStringLiteral("New grade not specified. [L2569]"))});
    const std::optional<Grade> grade = gradeNumbered(m_grades, gradeNumber);
    if (!grade)
        return go(GradingStep::Members,
                  {Failure::message(QStringLiteral("Unable to locate grade information. [L2587]"))});
    // Needs a non-empty member list, which changeNewGrade() checks before it opens this step.
    if (const Result<> changed = changeProposedGrade(m_members.at(m_current).number, *grade);
        !changed)
        return go(GradingStep::Members, {changed.failure()});
    return go(GradingStep::Members);
}

GradingTransition GradingSession::cancelNewGrade()
{
    return go(GradingStep::Members);
}

GradingTransition GradingSession::commit(const std::function<void(int, int)> &progress)
{
    const Result<int> proposals = commitCanStart();
    if (!proposals)
        return go(m_step, {proposals.failure()});
    m_members.clear();
    m_current = 0;
    if (progress)
        progress(0, *proposals);
    const Result<CommitOutcome> outcome = commitProposals(m_gradingDay, progress);
    // The grading is finished after a failed commit as well; only the message differs.
    GradingTransition done =
        go(GradingStep::DateAndGroup, {outcome ? outcome->report() : outcome.failure()});
    done.finished = true;
    return done;
}

} // namespace tolvane::utilities
