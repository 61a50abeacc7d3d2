/*
 * Drives a GradingSession step by step against a database filled by the promotion fixture, once as
 * an update run and once as a simulation. The calls return a GradingTransition whose next step and
 * messages are checked, while the session keeps the members and the current member between calls.
 * Order matters: start comes first, a simulation has no members until propose, and commit or back
 * empties the session again. The session is not handed the database, so db has to stand before
 * start is called.
 */
#include "support/TestDatabase.h"
#include "utilities/core/GradingSession.h"
#include "PromotionFixture.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

QStringList texts(const GradingTransition &transition)
{
    QStringList shown;
    for (const Failure &message : transition.messages)
        shown.append(message.text());
    return shown;
}

QStringList surnames(const GradingSession &session)
{
    QStringList names;
    for (const RunMember &member : session.members())
        names.append(member.surname);
    return names;
}

// Both tests grade on this day; the update run's commit must store it as the pass date in the form
// 2009-03-14.
const QDate gradingDay(2009, 3, 14);

} // namespace

TEST(GradingSession, AnUpdateRunGoesFromTheChecksThroughTheMembersToTheCommit)
{
    test::TestDatabase db;
    test::writePromotionFixture(db);
    GradingSession session;

    struct Check
    {
        bool monthChosen;
        qint32 group;
        QString message;
    };
    const QList<Check> checks = {
        {false, 1, QStringLiteral("No month selected.. Unable to continue [L0469]")},
        {true, 0, QStringLiteral("No GROUP selected.. Unable to continue [L0473]")},
    };
    // One session takes both refusals and then the valid start, so a refused start must leave
    // nothing behind that blocks the next. Group 0 counts as no group.
    for (const Check &c : checks) {
        const GradingTransition refused =
            session.start(RunKind::Update, c.monthChosen, c.group, gradingDay);
        EXPECT_EQ(texts(refused), QStringList{c.message});
        EXPECT_EQ(refused.next, GradingStep::DateAndGroup);
    }

    const GradingTransition started = session.start(RunKind::Update, true, 1, gradingDay);
    EXPECT_TRUE(texts(started).isEmpty()) << texts(started).join(u'|').toStdString();
    ASSERT_EQ(started.next, GradingStep::Members);
    EXPECT_EQ(session.grades().size(), 4);
    // Brown has no extras row and Clark is not in training, so both are left out; Evans has two
    // extras rows but is listed once.
    EXPECT_EQ(surnames(session), (QStringList{QStringLiteral("ADAMS"), QStringLiteral("Dunn"),
                                              QStringLiteral("Evans")}));

    // Adams: Green proposed, Blue chosen instead; the prompt is refused and leaves the step.
    EXPECT_EQ(session.changeNewGrade().next, GradingStep::NewGrade);
    EXPECT_EQ(session.newGradeEntry(), 1);
    const GradingTransition prompt = session.chooseNewGrade(0);
    EXPECT_EQ(texts(prompt), QStringList{QStringLiteral("New grade not specified. [L2569]")});
    EXPECT_EQ(prompt.next, GradingStep::NewGrade);
    EXPECT_EQ(session.chooseNewGrade(3).next, GradingStep::Members);
    ASSERT_TRUE(session.include(true));

    // Dunn's grade is outside the set: no proposal, and the picker offers the prompt.
    session.moveTo(1);
    EXPECT_EQ(session.newGradeEntry(), 0);
    // The outer check says the lookup worked and guards the dereference; the inner one says it
    // found no grade to propose.
    ASSERT_TRUE(session.currentProposal());
    EXPECT_FALSE(*session.currentProposal());

    QList<std::pair<int, int>> progress;
    const GradingTransition committed =
        session.commit([&](int done, int rows) { progress.append({done, rows}); });
    EXPECT_EQ(texts(committed),
              QStringList{QStringLiteral("1 grade record(s) updated successfully. [L0814]")});
    EXPECT_TRUE(committed.finished);
    EXPECT_EQ(committed.next, GradingStep::DateAndGroup);
    // The callback hears 0 of 2 and 1 of 2, with no closing 2 of 2.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Gradenumber || ',' || GradePassdate FROM "
                                       "personaldetails WHERE PersonalUnique = 1"))
                  .toString(),
              QStringLiteral("3,2009-03-14"));
    EXPECT_TRUE(session.members().isEmpty());
}

TEST(GradingSession, ASimulationAsksItsToleranceAndBackForgetsTheRun)
{
    test::TestDatabase db;
    test::writePromotionFixture(db);
    GradingSession session;
    EXPECT_EQ(session.start(RunKind::Simulation, true, 1, gradingDay).next, GradingStep::Tolerance);
    EXPECT_TRUE(session.members().isEmpty());
    EXPECT_EQ(session.propose(2).next, GradingStep::Members);
    // Adams has 2 sessions to go and Dunn 0, so a tolerance of 2 takes them in; Evans with 3 falls
    // outside.
    EXPECT_EQ(surnames(session), (QStringList{QStringLiteral("ADAMS"), QStringLiteral("Dunn")}));

    QList<int> done;
    ASSERT_TRUE(session.includeAll(true, [&](int count) { done.append(count); }));
    EXPECT_EQ(done, (QList<int>{1, 2}));
    // Both members are counted as done, yet only one row of tempgrade ends up selected.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tempgrade WHERE Selected")).toInt(), 1);

    EXPECT_EQ(session.back().next, GradingStep::DateAndGroup);
    EXPECT_TRUE(session.members().isEmpty());
    EXPECT_FALSE(session.currentMember());
}
