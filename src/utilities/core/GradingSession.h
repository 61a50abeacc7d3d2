#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "utilities/core/GroupGrades.h"
#include "utilities/core/Promotion.h"

#include <QDate>
#include <QList>
#include <functional>
#include <optional>

namespace tolvane::utilities {

// The steps of the "UPDATE GRADES" page, one shown at a time.
enum class GradingStep
{
    DateAndGroup, // the grading day, the group and the kind of run
    Tolerance,    // the simulation's attendance tolerance
    Members,      // the run's members with their proposals
    NewGrade,     // another grade for the member on screen
};

// Where an action leaves the page: the step shown next, the messages to show first (in order),
// and whether the grading is over and the main menu comes back.
struct GradingTransition
{
    GradingStep next = GradingStep::DateAndGroup;
    QList<Failure> messages;
    bool finished = false;
};

// A grading day's promotion of one group, or its simulation, without its windows: the kind of
// run, the group and its grade set, the grading day, the members taking part and the one on
// screen, and the step shown. Each action of the page is a method that writes through the
// promotion's operations and returns where the page goes next; the page only shows the session
// and forwards what the user asked.
class GradingSession
{
public:
    GradingStep step() const { return m_step; }
    RunKind kind() const { return m_kind; }
    qint32 group() const { return m_group; }
    // The group's grade set, as the new-grade picker lists it after its prompt.
    const QList<Grade> &grades() const { return m_grades; }
    QDate gradingDay() const { return m_gradingDay; }
    const QList<RunMember> &members() const { return m_members; }
    int current() const { return m_current; }
    // The member on screen; nullopt while the run has no member.
    std::optional<RunMember> currentMember() const;
    // The proposal of the member on screen; nullopt when he has none.
    Result<std::optional<Row>> currentProposal() const;

    // The grade set of a group, read when the page is first shown and at each run; on failure
    // the set is empty and the failure says so.
    Result<> loadGrades(qint32 group);

    // "Update" or "Simulation" on the first step: the checks, the grade set, the grading day and
    // the last run's proposals deleted; an update goes on at once with its proposals.
    GradingTransition start(RunKind kind, bool monthChosen, qint32 group, QDate gradingDay);
    // The proposals of the run (the simulation's "Next", with its tolerance when one is chosen).
    GradingTransition propose(std::optional<qint32> tolerance = std::nullopt);
    // The simulation's "Back", "&Abort all updates" and "&Abort simulation".
    GradingTransition back();

    // The navigator over the members.
    void moveTo(int member);
    // "&Include" / "&Exclude" of the member on screen.
    Result<> include(bool included);
    // "In&clude All" / "E&xclude All": every member from the first, `progress` told how many are
    // done; then the first member is on screen.
    Result<> includeAll(bool included, const std::function<void(int done)> &progress = {});

    // "Change &New Grade": the new-grade step, with the picker's entry to show: the member's
    // own grade number as a place in the list, the prompt (0) when the set has no such place.
    GradingTransition changeNewGrade();
    int newGradeEntry() const;
    // "&Update" on the new-grade step with the chosen grade number (0: the prompt).
    GradingTransition chooseNewGrade(qint32 gradeNumber);
    // "&Cancel" on the new-grade step.
    GradingTransition cancelNewGrade();

    // "&Update records now": promotes the included members. `progress` is told the members
    // promoted and the number of proposals, starting from none.
    GradingTransition commit(const std::function<void(int done, int rows)> &progress = {});

private:
    GradingTransition go(GradingStep next, QList<Failure> messages = {});

    GradingStep m_step = GradingStep::DateAndGroup;
    RunKind m_kind = RunKind::Update;
    qint32 m_group = 0;
    QList<Grade> m_grades;
    QDate m_gradingDay;
    QList<RunMember> m_members;
    int m_current = 0;
};

} // namespace tolvane::utilities
