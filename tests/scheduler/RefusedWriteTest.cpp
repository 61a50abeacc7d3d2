#include "SchedFixtures.h"
#include "SchedulerFixture.h"
#include "platform/core/Messages.h"
#include "scheduler/core/ItemDrag.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/TSchedDayView.h"
#include "support/OtherProgram.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

const QString Busy =
    QStringLiteral("The session was not saved: another program is writing to the database. "
                   "Try again.");

// A shown day view of 10 March 2024 over the scheduler's own store, which stores every change.
// The program's connection gives up at once when another holds the write lock, as it does
// after its wait.
struct StoredView
{
    StoredView()
    {
        f.db.exec("PRAGMA busy_timeout = 0");
        view.SetServer(&dm.SchedServer1());
        view.SetDays({QDate(2024, 3, 10)});
        view.SetTopTime(QTime(8, 0));
        view.resize(500, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
    }

    QPoint slotPoint(const QTime &time) const
    {
        return view.Layout().slotRect(0, view.Layout().slotOf(time)).center() + QPoint(20, 0);
    }

    // Types the caption in place and closes the editor with Enter.
    void type(const QString &caption)
    {
        auto *editor = view.findChild<InplaceEditor *>();
        ASSERT_TRUE(editor && editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, caption);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
    }

    QRect rectOf(const TSchedItem *item) const
    {
        for (const DayEntry &entry : view.Layout().columnEntries(0))
            if (entry.item == item)
                return view.Layout().timedItemRect(0, entry);
        return {};
    }

    // Presses on `from`, moves twice and lets go on `to`, as a hand does.
    void drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        for (const QPoint &point : {from + QPoint(0, 2), to}) {
            QMouseEvent event(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton,
                              Qt::LeftButton, {});
            QApplication::sendEvent(&view, &event);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }

    QList<const TSchedItem *> shown() const
    {
        QList<const TSchedItem *> items;
        for (const DayEntry &entry : view.Layout().columnEntries(0))
            items.append(entry.item);
        return items;
    }

    SchedulerFixture f;
    TdmScheduler dm;
    ScopedRecordingMessages messages;
    TSchedDayView view;
};

} // namespace

// A caption typed while another program holds the write lock is not stored: the typed session
// is gone from the view (never selected, focused or painted), the user is told once, and the
// stored caption of a session shows again.
TEST(RefusedWrite, ACaptionTypedWhileAnotherProgramWritesIsToldAndNothingUnstoredShows)
{
    StoredView day;
    QSignalSpy selected(&day.view, &TCustomSchedView::OnSelectItem);
    {
        const tolvane::test::OtherProgram other;
        other.exec("BEGIN IMMEDIATE");
        QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(10, 0)));
        QTest::keyClick(&day.view, Qt::Key_Return);
        day.type(QStringLiteral("Judo"));
        day.view.grab();

        EXPECT_EQ(day.messages.texts(), QStringList{Busy});
        EXPECT_EQ(day.dm.SchedServer1().Count(), 0);
        EXPECT_EQ(day.view.SelectedItem(), nullptr);
        EXPECT_TRUE(day.view.SelectedItems().isEmpty());
        EXPECT_TRUE(day.shown().isEmpty());
        for (const QList<QVariant> &emitted : std::as_const(selected))
            EXPECT_EQ(emitted.at(0).value<TSchedItem *>(), nullptr);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(day.f.count("sched"), 0);

    // Once the other program is done the same typing is stored and selected.
    day.messages.clear();
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(10, 0)));
    QTest::keyClick(&day.view, Qt::Key_Return);
    day.type(QStringLiteral("Judo"));
    ASSERT_EQ(day.dm.SchedServer1().Count(), 1);
    TSchedItem *judo = day.dm.SchedServer1().GetDayItems(QDate(2024, 3, 10)).first();
    EXPECT_EQ(day.view.SelectedItem(), judo);
    EXPECT_EQ(day.f.count("sched"), 1);
    EXPECT_TRUE(day.messages.texts().isEmpty());

    // A stored session's caption typed while the lock is held keeps its stored caption.
    {
        const tolvane::test::OtherProgram other;
        other.exec("BEGIN IMMEDIATE");
        QTest::keyClick(&day.view, Qt::Key_F2);
        day.type(QStringLiteral("Karate"));
        day.view.grab();
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(day.messages.texts(), QStringList{Busy});
    EXPECT_EQ(judo->Caption(), QStringLiteral("Judo"));
    EXPECT_EQ(day.f.db.scalar("SELECT Caption FROM sched").toString(), QStringLiteral("Judo"));
    EXPECT_EQ(day.shown(), QList<const TSchedItem *>{judo});
}

// A drag while another program writes is one failed operation: told once, and the session is
// shown at once where it is stored.
TEST(RefusedWrite, ADragWhileAnotherProgramWritesIsToldOnceAndShowsTheStoredTime)
{
    StoredView day;
    const Result<TSchedItem *> made = day.dm.CreateSessions(sessionValues(at(10, 10)));
    ASSERT_TRUE(made);
    TSchedItem *judo = *made;
    day.view.grab();
    const QRect stored = day.rectOf(judo);
    {
        const tolvane::test::OtherProgram other;
        other.exec("BEGIN IMMEDIATE");
        day.drag(stored.center(), day.slotPoint(QTime(13, 0)));
        EXPECT_EQ(day.rectOf(judo), stored);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(day.messages.texts(), QStringList{Busy});
    EXPECT_EQ(judo->Start(), at(10, 10));
    EXPECT_EQ(day.f.db.scalar("SELECT substr(Start, 12, 5) FROM sched").toString(),
              QStringLiteral("10:00"));
}

// A drop is one unit of work: when any write of it is refused, every dropped session keeps
// both its stored times, in the tables and in the store.
TEST(RefusedWrite, ADropWhoseLaterWriteIsRefusedMovesNothing)
{
    struct Case
    {
        const char *name;
        const char *refusal; // when the trigger refuses an update of sched
        TSchedDragMode mode;
        int dragged;
    };
    const QList<Case> cases = {
        // Stored start first and finish second, the session would end before it starts.
        {"one session moved further than its length", "NEW.Finish <> OLD.Finish", dmMove, 1},
        {"the second of two sessions", "OLD.Caption = 'Karate'", dmMove, 2},
        {"a resize of the second of two", "OLD.Caption = 'Karate'", dmResizeEndTime, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchedulerFixture f;
        TdmScheduler dm;
        QList<TSchedItem *> items;
        for (const QString &caption : {QStringLiteral("Judo"), QStringLiteral("Karate")}) {
            SessionValues values = sessionValues(at(10, items.isEmpty() ? 9 : 11), 60, caption);
            const Result<TSchedItem *> made = dm.CreateSessions(values);
            ASSERT_TRUE(made);
            items.append(*made);
        }
        items = items.mid(0, c.dragged);
        const QStringList rows = f.allSessionRows();
        f.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON sched WHEN %1 BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END")
                      .arg(QLatin1StringView(c.refusal)));
        ItemDrag drag(c.mode, items);
        drag.moveTo(at(10, 14));

        const Result<TSchedItem *> dropped = drag.drop(dm.SchedServer1(), false, items.first());
        EXPECT_FALSE(dropped);
        EXPECT_EQ(f.allSessionRows(), rows);
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items.at(i)->Start(), at(10, i == 0 ? 9 : 11));
            EXPECT_EQ(items.at(i)->Finish(), at(10, i == 0 ? 10 : 12));
        }
    }
}
