#include "SchedFixtures.h"
#include "SchedulerFixture.h"
#include "platform/core/Messages.h"
#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/ui/SessionEditorRun.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

const QString Changed = QStringLiteral(
    "The session was not saved: another program changed the session meanwhile. Restart the "
    "scheduler or reopen it to see the session as it is now.");
const QString Removed = QStringLiteral(
    "The session was not saved: another program removed the session meanwhile. Restart the "
    "scheduler or reopen it to see the sessions as they are now.");

// Two scheduler windows on one folder: each store loaded the Judo session of 10 March, 9:00
// to 10:00, from the same file, and each shows what it read until it starts again.
struct TwoStores
{
    TwoStores()
    {
        const Result<TSchedItem *> made = a.CreateSessions(sessionValues(at(10, 9)));
        EXPECT_TRUE(made);
        inA = made ? *made : nullptr;
        const Result<int> loaded = b.LoadAllSessions();
        EXPECT_TRUE(loaded && *loaded == 0);
        inB = b.SchedServer1().GetDayItems(QDate(2024, 3, 10)).value(0);
    }

    // The stored values that a test looks at.
    QString stored() const
    {
        return f.db
            .scalar("SELECT s.Caption || ' ' || substr(s.Start, 12, 5) || '-' || "
                    "substr(s.Finish, 12, 5) || ' ' || substr(e.ScheduleDT, 12, 5) || ' ' || "
                    "e.InstructorID FROM sched s JOIN events e ON e.ScheduleID = s.Id")
            .toString();
    }
    static Result<TSchedItem *> move(TdmScheduler &dm, TSchedItem *item, const QDateTime &to)
    {
        ItemDrag drag(dmMove, {item});
        drag.moveTo(to);
        return drag.drop(dm.SchedServer1(), false, item);
    }

    SchedulerFixture f;
    TdmScheduler a;
    TdmScheduler b;
    TSchedItem *inA = nullptr;
    TSchedItem *inB = nullptr;
};

} // namespace

// B still shows 9:00 after A moved the session to 11:00: B's new caption is written and A's
// move stays; B's own move or edit of the times is refused and B is told, and nothing of it is
// written.
TEST(TwoWindows, ASaveWritesOnlyWhatWasChangedAndOnlyWhileItIsAsRead)
{
    TwoStores two;
    ASSERT_TRUE(two.inA && two.inB);
    ASSERT_TRUE(TwoStores::move(two.a, two.inA, at(10, 11)));
    ASSERT_EQ(two.stored(), QStringLiteral("Judo 11:00-12:00 11:00 7"));

    TSchedItemRec renamed = two.inB->Rec();
    renamed.Caption = QStringLiteral("Karate");
    ASSERT_TRUE(two.b.SchedServer1().ChangeItem(*two.inB, renamed));
    EXPECT_EQ(two.stored(), QStringLiteral("Karate 11:00-12:00 11:00 7"));

    // The same field, through the session editor: refused with the message.
    ScopedRecordingMessages messages;
    SessionValues edited = sessionValues(at(10, 14), 60, QStringLiteral("Karate"));
    EXPECT_EQ(applySessionEditor(two.b, two.inB, edited), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{Changed});
    EXPECT_EQ(two.stored(), QStringLiteral("Karate 11:00-12:00 11:00 7"));
    EXPECT_EQ(two.inB->Start(), at(10, 9));

    // And through a drag.
    const Result<TSchedItem *> moved = TwoStores::move(two.b, two.inB, at(10, 15));
    ASSERT_FALSE(moved);
    EXPECT_TRUE(moved.failure().is(DataError::Kind::Changed));
    EXPECT_EQ(two.stored(), QStringLiteral("Karate 11:00-12:00 11:00 7"));
    EXPECT_EQ(two.inB->Start(), at(10, 9));
}

// A deleted the session; B's move of it writes nothing (no row comes back) and B is told.
TEST(TwoWindows, AMoveOfASessionAnotherProgramRemovedIsRefused)
{
    TwoStores two;
    ASSERT_TRUE(two.inA && two.inB);
    ASSERT_TRUE(two.a.SchedServer1().FreeItem(two.inA));
    ASSERT_EQ(two.f.count("sched"), 0);

    const Result<TSchedItem *> moved = TwoStores::move(two.b, two.inB, at(10, 15));
    ASSERT_FALSE(moved);
    EXPECT_EQ(notSaved(QStringLiteral("The session"), moved.failure()).text(), Removed);
    EXPECT_EQ(two.f.count("sched"), 0);
    EXPECT_EQ(two.f.count("events"), 0);
    EXPECT_EQ(two.inB->Start(), at(10, 9));
}
