/*
 * Drives a real day view with synthetic mouse and key events and checks the sessions in its store,
 * the selection, the signals and the painted pixels. The fixture's view follows its store, so
 * sessions added by a test appear without a reload. Click points are read from the view's current
 * layout, so scrolling or changing the interval has to come before a point is worked out. Where
 * the view would ask the user something, the test supplies the answers beforehand. Some tests go
 * beyond the fixture, with two views side by side or a view whose store is destroyed first.
 */
#include "SchedFixtures.h"
#include "TextRecorder.h"
#include "platform/core/Messages.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/TSchedDayView.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// A shown day view of 10 March 2024 (30-minute slots, 8:00 at the top) over its own store.
struct ViewFixture
{
    // The in-place editor counts as visible only inside a shown parent, and key presses belong to
    // a focused view, so the window is up and focused before a test begins.
    ViewFixture()
    {
        view.SetServer(&store);
        view.SetDays({QDate(2024, 3, 10)});
        view.resize(500, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
    }

    QPoint slotPoint(const QTime &time) const
    {
        return view.Layout().slotRect(0, view.Layout().slotOf(time)).center() + QPoint(20, 0);
    }

    // A session without an entry gives a null rectangle, not a failure, so a click worked out from
    // it would simply miss.
    QRect rectOf(const TSchedItem *item) const
    {
        for (const DayEntry &entry : view.Layout().columnEntries(0))
            if (entry.item == item)
                return view.Layout().timedItemRect(0, entry);
        return {};
    }

    // Null as long as the view has no editor, so tests check the pointer before asking whether it
    // is visible.
    InplaceEditor *editor() const { return view.findChild<InplaceEditor *>(); }

    // The left button counts as held by default, as in a drag; pass Qt::NoButton to hover.
    void move(const QPoint &point, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton, buttons,
                          {});
        QApplication::sendEvent(&view, &event);
    }

    // Presses on `from`, moves twice and lets go on `to`.
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers dropMods = {})
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        move(from + QPoint(0, 2));
        move(to);
        // The modifiers go with the release alone, so whether a drag copies is decided when the
        // button is let go, not when it starts.
        QTest::mouseRelease(&view, Qt::LeftButton, dropMods, to);
    }

    TSchedServer store;
    TSchedDayView view;
};

} // namespace

TEST(DayView, EnterOnASlotTypesANewSessionInPlace)
{
    struct Case
    {
        const char *name;
        Qt::Key closing;
        int sessions;
    };
    const QList<Case> cases = {{"Enter adds it", Qt::Key_Return, 1},
                               {"Escape drops it", Qt::Key_Escape, 0}};
    for (const Case &c : cases) {
        ViewFixture day;
        // New sessions take their alarm sound from the store, which is checked below on the added
        // one.
        day.store.SetAlarmSoundPath(QStringLiteral("/centre/reminder.wav"));
        QSignalSpy adds(&day.store, &TSchedServer::OnItemAdd);
        // The click selects the slot and Return opens the editor on it. The slot gives the new
        // session its start and its length of 30 minutes.
        QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(10, 0)));
        ASSERT_EQ(day.view.SelStart(), at(10, 10)) << c.name;
        QTest::keyClick(&day.view, Qt::Key_Return);
        ASSERT_TRUE(day.editor() && day.editor()->isVisible()) << c.name;
        QTest::keyClicks(day.editor(), QStringLiteral("Judo"));
        QTest::keyClick(day.editor(), c.closing);

        // After closing, the editor can still be found and is only hidden.
        EXPECT_FALSE(day.editor()->isVisible()) << c.name;
        EXPECT_EQ(day.store.Count(), c.sessions) << c.name;
        // Counting the signals as well as the sessions shows that Escape adds nothing at any
        // moment, rather than adding a session and removing it again.
        EXPECT_EQ(adds.count(), c.sessions) << c.name;
        if (c.sessions == 0)
            continue;
        const TSchedItem *added = day.store.GetDayItems(QDate(2024, 3, 10)).first();
        EXPECT_EQ(added->Start(), at(10, 10));
        EXPECT_EQ(added->Finish(), at(10, 10, 30));
        EXPECT_EQ(added->Kind(), 2);
        EXPECT_EQ(added->Caption(), QStringLiteral("Judo"));
        EXPECT_EQ(added->AlarmSoundPath(), QStringLiteral("/centre/reminder.wav"));
        EXPECT_EQ(day.view.SelectedItem(), added);
    }
}

TEST(DayView, DoubleClicksAskForTheSessionEditor)
{
    ViewFixture day;
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
    QSignalSpy edits(&day.view, &TSchedDayView::OnEditItem);
    QSignalSpy news(&day.view, &TSchedDayView::OnNewItem);
    QTest::mouseDClick(&day.view, Qt::LeftButton, {}, day.rectOf(judo).center());
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).value<TSchedItem *>(), judo);
    // An empty slot must raise the other signal, and the edit count staying at 1 shows that the
    // two are not sent together.
    QTest::mouseDClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(13, 0)));
    EXPECT_EQ(news.count(), 1);
    EXPECT_EQ(edits.count(), 1);
}

TEST(DayView, DraggingMovesResizesAndCopies)
{
    struct Case
    {
        const char *name;
        bool fromBottomEdge;
        Qt::KeyboardModifiers drop;
        QTime to;
        QTime start;
        QTime finish;
        int sessions;
    };
    // The session is grabbed at its middle, about 9:30, yet its start lands on the slot under the
    // mouse: dropped on 14:00 it runs from 14:00, not from 13:30.
    const QList<Case> cases = {
        {"move by the body", false, {}, QTime(14, 0), QTime(14, 0), QTime(15, 0), 1},
        {"resize by the bottom edge", true, {}, QTime(11, 15), QTime(9, 0), QTime(11, 15), 1},
        {"Ctrl-drop copies", false, Qt::ControlModifier, QTime(14, 0), QTime(14, 0), QTime(15, 0),
         2},
    };
    for (const Case &c : cases) {
        ViewFixture day;
        // 11:15 begins a slot only when slots are 15 minutes long.
        day.view.SetTimeInterval(15);
        day.view.SetTopTime(QTime(8, 0));
        // An occurrence of a series rather than a single session, so that the copy can be checked
        // for having left the series.
        TSchedItemRec rec = occurrence(10, 4);
        rec.Start = at(10, 9);
        rec.Finish = at(10, 10);
        TSchedItem *judo = *day.store.AddItemRec(rec);
        const QRect rect = day.rectOf(judo);
        QPoint from = rect.center();
        // The edge below the item can be grabbed only while the item is selected, so a click comes
        // first.
        if (c.fromBottomEdge) {
            QTest::mouseClick(&day.view, Qt::LeftButton, {}, rect.center());
            from = QPoint(rect.center().x(), rect.bottom() + 3);
        }
        day.drag(from, day.slotPoint(c.to), c.drop);

        EXPECT_EQ(day.store.Count(), c.sessions) << c.name;
        const QList<TSchedItem *> items = day.store.GetDayItems(QDate(2024, 3, 10));
        // The day's items come in order of start, so the copy at 14:00 is behind the original at
        // 9:00.
        TSchedItem *moved = c.sessions == 1 ? judo : items.last();
        EXPECT_EQ(moved->Start(), QDateTime(QDate(2024, 3, 10), c.start)) << c.name;
        EXPECT_EQ(moved->Finish(), QDateTime(QDate(2024, 3, 10), c.finish)) << c.name;
        if (c.sessions == 2) {
            // The dragged occurrence stays; its copy is a single session.
            EXPECT_EQ(judo->Start(), at(10, 9));
            EXPECT_EQ(moved->RecurInfo(), TSchedItemRecurInfo::riNoRecurrence);
            // Deleting the original's series must not reach the copy.
            ASSERT_TRUE(day.store.DeleteSeries(judo));
            EXPECT_TRUE(day.store.Contains(moved));
        }
    }
}

TEST(DayView, DeletingAnOccurrenceAsksAboutItsSeries)
{
    struct Case
    {
        const char *name;
        Answer answer;
        int left;
    };
    // Neither answer cancels. No removes the one occurrence and leaves 3 of the 4 sessions; Yes
    // removes the three of the series and leaves the single session.
    const QList<Case> cases = {{"No deletes the occurrence", Answer::No, 3},
                               {"Yes deletes the series", Answer::Yes, 1}};
    for (const Case &c : cases) {
        ViewFixture day;
        // Answers the view's question from the list, so that the test does not wait for a person,
        // and records the text.
        const ScopedRecordingMessages messages({c.answer});
        TSchedItem *first = *day.store.AddItemRec(occurrence(10, 5));
        *day.store.AddItemRec(occurrence(11, 5));
        *day.store.AddItemRec(occurrence(12, 5));
        *day.store.AddItemRec(session(10, 9, 0, 60));
        // Scrolled first, so that the occurrence is in sight when its rectangle is read.
        day.view.SetTopTime(QTime(12, 0));
        QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.rectOf(first).center());
        QTest::keyClick(&day.view, Qt::Key_Delete);
        // Compared letter for letter, so a change to the question in the view has to be made here
        // as well.
        EXPECT_EQ(messages.texts(), QStringList({"Delete all reccurences ?"})) << c.name;
        EXPECT_EQ(day.store.Count(), c.left) << c.name;
        EXPECT_FALSE(day.store.Contains(first)) << c.name;
    }
}

TEST(DayView, DeletingTwoOccurrencesOfOneSeriesAsksOnceAndFreesEachOnce)
{
    ViewFixture day;
    // One question is expected but two answers are ready, so a second question would be answered
    // and show up as a count of 2.
    const ScopedRecordingMessages messages({Answer::Yes, Answer::Yes});
    TSchedItemRec early = occurrence(10, 6);
    early.Start = at(10, 9);
    early.Finish = at(10, 10);
    TSchedItem *first = *day.store.AddItemRec(early);
    // Both selected sessions belong to one series, so the first Yes deletes this one too. The view
    // must not go on to handle it from its list of selected sessions, as the object is gone by
    // then.
    TSchedItem *second = *day.store.AddItemRec(occurrence(10, 6));
    *day.store.AddItemRec(occurrence(11, 6));
    day.view.SetTopTime(QTime(8, 0));
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.rectOf(first).center());
    // Ctrl adds to the selection instead of replacing it.
    QTest::mouseClick(&day.view, Qt::LeftButton, Qt::ControlModifier, day.rectOf(second).center());
    QSignalSpy deletes(&day.store, &TSchedServer::OnItemDelete);
    QTest::keyClick(&day.view, Qt::Key_Delete);
    EXPECT_EQ(messages.texts().size(), 1);
    // One signal for each session, including the one on the 11th, which was not selected.
    EXPECT_EQ(deletes.count(), 3);
    EXPECT_EQ(day.store.Count(), 0);
}

TEST(DayView, ReadOnlyChangesNothing)
{
    ViewFixture day;
    // The Yes is there so that a deletion which did get as far as asking would go through and show
    // in the count.
    const ScopedRecordingMessages messages({Answer::Yes});
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
    // Half the height less 1 keeps the point just inside the lower border, where hovering offers a
    // resize even though the session is not selected.
    const QPoint nearBottom =
        day.rectOf(judo).center() + QPoint(0, day.rectOf(judo).height() / 2 - 1);
    day.move(nearBottom, Qt::NoButton);
    // Checked before read-only is set, so that the arrow cursor afterwards is known to come from
    // the setting and not from a badly aimed point.
    EXPECT_EQ(day.view.cursor().shape(), Qt::SizeVerCursor);
    day.view.SetReadOnly(true);
    day.move(nearBottom, Qt::NoButton);
    EXPECT_EQ(day.view.cursor().shape(), Qt::ArrowCursor);
    QSignalSpy edits(&day.view, &TSchedDayView::OnEditItem);
    QSignalSpy news(&day.view, &TSchedDayView::OnNewItem);
    QSignalSpy changes(&day.store, &TSchedServer::OnItemChanged);

    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.rectOf(judo).center());
    // Selecting still works when read-only. Return and Delete below need a selected session, or
    // they would prove nothing.
    ASSERT_EQ(day.view.SelectedItem(), judo);
    QTest::keyClick(&day.view, Qt::Key_Return);
    QTest::keyClick(&day.view, Qt::Key_Delete);
    QTest::mouseDClick(&day.view, Qt::LeftButton, {}, day.rectOf(judo).center());
    day.drag(day.rectOf(judo).center(), day.slotPoint(QTime(13, 0)));
    // The same on an empty slot, where Return and a double click would otherwise start a new
    // session.
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(11, 0)));
    QTest::keyClick(&day.view, Qt::Key_Return);
    QTest::mouseDClick(&day.view, Qt::LeftButton, {}, day.slotPoint(QTime(11, 0)));

    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(news.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(day.store.Count(), 1);
    EXPECT_EQ(judo->Start(), at(10, 9));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(day.editor() && day.editor()->isVisible());
}

TEST(DayView, ArrowKeysMoveTheSelectionWithinTheDay)
{
    struct Case
    {
        const char *name;
        QTime from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QTime start;
        QTime lastSlot;
    };
    // The last column is the start of the last selected slot, and SelFinish is the end of that
    // slot. For 23:30 it is therefore midnight on the 11th.
    const QList<Case> cases = {
        {"up", QTime(10, 0), Qt::Key_Up, {}, QTime(9, 30), QTime(9, 30)},
        {"down", QTime(10, 0), Qt::Key_Down, {}, QTime(10, 30), QTime(10, 30)},
        {"shift down extends", QTime(10, 0), Qt::Key_Down, Qt::ShiftModifier, QTime(10, 0),
         QTime(10, 30)},
        {"up in the first slot", QTime(0, 0), Qt::Key_Up, {}, QTime(0, 0), QTime(0, 0)},
        {"down in the last slot", QTime(23, 30), Qt::Key_Down, {}, QTime(23, 30), QTime(23, 30)},
        {"home goes to the working day's start",
         QTime(12, 0),
         Qt::Key_Home,
         {},
         QTime(8, 0),
         QTime(8, 0)},
        {"ctrl+end goes to the day's end", QTime(12, 0), Qt::Key_End, Qt::ControlModifier,
         QTime(23, 30), QTime(23, 30)},
    };
    for (const Case &c : cases) {
        ViewFixture day;
        // SetSelection takes the first and the last slot, so equal times select one slot and not
        // an empty range.
        day.view.SetSelection(QDateTime(QDate(2024, 3, 10), c.from),
                              QDateTime(QDate(2024, 3, 10), c.from));
        QTest::keyClick(&day.view, c.key, c.mods);
        EXPECT_EQ(day.view.SelStart(), QDateTime(QDate(2024, 3, 10), c.start)) << c.name;
        EXPECT_EQ(day.view.SelFinish(), addMinutes(QDateTime(QDate(2024, 3, 10), c.lastSlot), 30))
            << c.name;
    }

    // Left and right move a day; the shown days follow when the selection leaves them.
    ViewFixture day;
    day.view.SetSelection(at(10, 10), at(10, 10));
    QTest::keyClick(&day.view, Qt::Key_Left);
    EXPECT_EQ(day.view.SelStart(), at(9, 10));
    EXPECT_EQ(day.view.Layout().columns().first().date, QDate(2024, 3, 9));
    // Shift keeps the start and moves only the far end, so the selection now runs over two days,
    // from the 9th at 10:00 to the end of the 10:00 slot on the 10th.
    QTest::keyClick(&day.view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(day.view.SelStart(), at(9, 10));
    EXPECT_EQ(day.view.SelFinish(), at(10, 10, 30));
}

TEST(DayView, PaintsADayOfOverlappingSessions)
{
    ViewFixture day;
    day.view.resize(640, 520);
    TSchedItemRec judo = session(10, 9, 0, 60, QStringLiteral("Junior Judo"));
    judo.Kind = 2;
    *day.store.AddItemRec(judo);
    TSchedItemRec karate = session(10, 9, 30, 60, QStringLiteral("Karate"));
    karate.Kind = 1;
    *day.store.AddItemRec(karate);
    TSchedItemRec yoga = session(10, 10, 40, 35, QStringLiteral("Yoga in The Holistic Room"));
    yoga.Kind = 4;
    yoga.RecurInfo = TSchedItemRecurInfo::riRecurrence;
    yoga.RecurId = 1;
    *day.store.AddItemRec(yoga);
    *day.store.AddItemRec(session(10, 0, 0, 1440, QStringLiteral("Grading day")));
    *day.store.AddItemRec(session(10, 14, 30, 2000, QStringLiteral("Summer camp")));
    // The slot at 13:00 is included, so the selection ends at 13:30. The colour is tested at
    // 12:30, where no session covers it.
    day.view.SetSelection(at(10, 12), at(10, 13));
    // 10 March 2024 is a Sunday, so this makes the shown day a working day.
    day.view.SetWorkDays(weekDaySet({dwSunday}));
    QApplication::processEvents();

    const QImage image = day.view.grab().toImage();
    // Set the variable to a file path to keep the picture; the checks run either way.
    if (const QString path = qEnvironmentVariable("TOLVANE_SCREENSHOT"); !path.isEmpty())
        image.save(path);
    // The busy session's time bar is blue, the selected slots have the selection colour.
    const TSchedItem *busy = day.store.GetDayItems(QDate(2024, 3, 10)).at(1);
    ASSERT_EQ(busy->Caption(), QStringLiteral("Junior Judo"));
    const QRect rect = day.rectOf(busy);
    // Three pixels in from the left lies on the time bar. Widget coordinates match image
    // coordinates only at a device pixel ratio of 1.
    EXPECT_EQ(image.pixelColor(rect.left() + 3, rect.center().y()),
              day.view.Colors().TimeColorBusy);
    EXPECT_EQ(image.pixelColor(day.slotPoint(QTime(12, 30))), day.view.Colors().SelBackColor);
}

TEST(DayView, AViewOutlivesItsStore)
{
    // Declared outside the block, so that the store is destroyed first, while one of its sessions
    // is still selected.
    TSchedDayView view;
    view.SetDays({QDate(2024, 3, 10)});
    view.resize(500, 600);
    {
        TSchedServer store;
        view.SetServer(&store);
        TSchedItem *judo = *store.AddItemRec(session(10, 9, 0, 60));
        view.SelectItem(judo);
    }
    // The view must let go of all it took from the store: the sessions went with it, and a pointer
    // kept to one of them would dangle.
    EXPECT_EQ(view.Server(), nullptr);
    EXPECT_EQ(view.SelectedItem(), nullptr);
    EXPECT_TRUE(view.Layout().columnEntries(0).isEmpty());
    // Painting has to work with no store at all.
    EXPECT_FALSE(view.grab().isNull());
}

TEST(DayView, TheOwnerDrawsAroundEachPartAndMayTakeItOver)
{
    ViewFixture day;
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
    int before = 0;
    int after = 0;
    int views = 0;
    day.view.SetOnCustomDraw([&views](QPainter &, const QRect &, DrawStage, bool &) { ++views; });
    day.view.SetOnCustomDrawItem(
        [&](QPainter &painter, const SchedHitRecord &part, DrawStage stage, bool &drawDefault) {
            // Each part is announced before and after it is drawn. Clearing the flag at the first
            // stage stops the view's own drawing, which would otherwise cover the red.
            ++(stage == DrawStage::Before ? before : after);
            if (part.part == dpTimedItem && part.item == judo && stage == DrawStage::Before) {
                painter.fillRect(part.rect, Qt::red);
                drawDefault = false;
            }
        });
    // Nothing runs the event loop after the handlers are set, so the counts come from this one
    // paint: 2 for the view as a whole, one at each stage.
    const QImage image = day.view.grab().toImage();
    EXPECT_EQ(views, 2);
    EXPECT_GT(before, 0);
    // Equal counts show that a part the owner took over still gets its second call.
    EXPECT_EQ(before, after);
    EXPECT_EQ(image.pixelColor(day.rectOf(judo).center()), QColor(Qt::red));
}

// The buttons sit beside the hours' labels, not over them.
TEST(DayView, MoreButtonsScrollTowardsHiddenSessions)
{
    ViewFixture day;
    *day.store.AddItemRec(session(10, 23, 0, 30));
    *day.store.AddItemRec(session(10, 8, 0, 30));
    ASSERT_TRUE(day.view.Layout().hasMoreDown());
    ASSERT_FALSE(day.view.Layout().hasMoreUp());
    const QPoint down = day.view.Layout().moreDownRect().center();
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, down);
    // One click scrolls by one row of 30 minutes. The 8:00 session ends at 8:30, so this single
    // step hides it completely and brings up the other button.
    EXPECT_EQ(day.view.TopTime(), QTime(8, 30));
    ASSERT_TRUE(day.view.Layout().hasMoreUp());
    day.view.SetTopTime(QTime(9, 0));
    ASSERT_TRUE(day.view.Layout().hasMoreUp());
    // Records each text painted with its box, so the overlap with the button is tested on the
    // texts themselves rather than on pixels.
    TextRecorder screen(day.view.size());
    day.view.render(&screen);
    for (const TextRecorder::Text &text : screen.texts())
        EXPECT_FALSE(text.box.intersects(day.view.Layout().moreUpRect()))
            << text.text.toStdString();
    day.view.SetTopTime(QTime(8, 30));
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.view.Layout().moreUpRect().center());
    EXPECT_EQ(day.view.TopTime(), QTime(8, 0));
}

TEST(DayView, TheOwnerHidesSessionsVetoesChangesAndTakesMoreClicks)
{
    ViewFixture day;
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
    *day.store.AddItemRec(session(10, 9, 0, 60, QStringLiteral("Karate")));
    *day.store.AddItemRec(session(10, 23, 0, 30));
    // The filter takes effect at once. The two entries left are the judo session and the one at
    // 23:00: a session below the visible rows has an entry too.
    day.view.SetOnCanShow([](TSchedItem *item) { return item->Caption() != "Karate"; });
    ASSERT_EQ(day.view.Layout().columnEntries(0).size(), 2);

    // A vetoed session is still selected, but a drag leaves it where it was and a double
    // click does not open it.
    day.view.SetOnCanItemChange([judo](TSchedItem *item) { return item != judo; });
    day.drag(day.rectOf(judo).center(), day.slotPoint(QTime(13, 0)));
    EXPECT_EQ(day.view.SelectedItem(), judo);
    EXPECT_EQ(judo->Start(), at(10, 9));
    QSignalSpy edits(&day.view, &TSchedDayView::OnEditItem);
    QTest::mouseDClick(&day.view, Qt::LeftButton, {}, day.rectOf(judo).center());
    EXPECT_EQ(edits.count(), 0);

    QList<TDayPart> clicks;
    // Captured by reference, so changing it later changes the answer of the handler already
    // installed.
    bool takes = true;
    day.view.SetOnMoreClick([&](TDayPart part, bool byMouse) {
        EXPECT_TRUE(byMouse);
        clicks << part;
        return takes;
    });
    const QPoint down = day.view.Layout().moreDownRect().center();
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, down);
    // True tells the view that the owner has dealt with the click, so it does not scroll. With
    // false it scrolls one row as usual, after asking the handler first.
    EXPECT_EQ(day.view.TopTime(), QTime(8, 0));
    takes = false;
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, down);
    EXPECT_EQ(day.view.TopTime(), QTime(8, 30));
    EXPECT_EQ(clicks, QList<TDayPart>({dpMoreDown, dpMoreDown}));
}

TEST(DayView, RightClicksOfferTheMenuOfWhatIsUnderTheMouse)
{
    struct Case
    {
        const char *name;
        bool onItem;
        bool onRuler;
        bool withTimePopup;
        int expected; // 0 item menu, 1 the view's menu, 2 the ruler's menu
    };
    // A ruler without a menu of its own falls back to the view's menu, not to none.
    const QList<Case> cases = {
        {"a session", true, false, true, 0},
        {"an empty slot", false, false, true, 1},
        {"the ruler", false, true, true, 2},
        {"the ruler without its menu", false, true, false, 1},
    };
    for (const Case &c : cases) {
        ViewFixture day;
        TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
        QMenu itemMenu, viewMenu, timeMenu;
        for (QMenu *menu : {&itemMenu, &viewMenu, &timeMenu})
            menu->addAction(QStringLiteral("Open"));
        day.view.SetItemPopup(&itemMenu);
        day.view.SetPopupMenu(&viewMenu);
        if (c.withTimePopup)
            day.view.SetTimePopup(&timeMenu);
        const QPoint point = c.onItem    ? day.rectOf(judo).center()
                             : c.onRuler ? QPoint(5, day.slotPoint(QTime(11, 0)).y())
                                         : day.slotPoint(QTime(13, 0));
        QTest::mousePress(&day.view, Qt::RightButton, {}, point);
        QTest::mouseRelease(&day.view, Qt::RightButton, {}, point);
        EXPECT_EQ(day.view.SelectedItem(), c.onItem ? judo : nullptr) << c.name;
        // Sent by hand, because the QTest mouse functions do not produce a context menu event. The
        // press before it has already settled the selection.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, day.view.mapToGlobal(point));
        QApplication::sendEvent(&day.view, &event);
        const QList<QMenu *> menus = {&itemMenu, &viewMenu, &timeMenu};
        for (int i = 0; i < menus.size(); ++i) {
            // The view has to open its menu without blocking: with a modal exec() the test would
            // not get this far.
            EXPECT_EQ(menus.at(i)->isVisible(), i == c.expected) << c.name << " menu " << i;
            menus.at(i)->hide();
        }
    }
}

TEST(DayView, OptionsHideHeadersAndTurnOffF2)
{
    ViewFixture day;
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 0, 60));
    // Clears one flag and keeps the rest, so that nothing else about the view changes between the
    // two tries of F2.
    day.view.SetOptions(day.view.Options() & ~TSchedOptions(soWantF2Key));
    QTest::mouseClick(&day.view, Qt::LeftButton, {}, day.rectOf(judo).center());
    ASSERT_EQ(day.view.SelectedItem(), judo);
    QTest::keyClick(&day.view, Qt::Key_F2);
    EXPECT_FALSE(day.editor() && day.editor()->isVisible());
    day.view.SetOptions(day.view.Options() | soWantF2Key);
    // The session is still selected, so the editor opening now shows that the flag alone held the
    // key back before.
    QTest::keyClick(&day.view, Qt::Key_F2);
    ASSERT_TRUE(day.editor() && day.editor()->isVisible());
    QTest::keyClick(day.editor(), Qt::Key_Escape);

    EXPECT_GT(day.view.Layout().headerHeight(), 0);
    day.view.SetOptions(day.view.Options() | soHideHeaders);
    EXPECT_EQ(day.view.Layout().headerHeight(), 0);
}

TEST(DayView, SessionsDraggedOntoAnotherViewAreCopiedIntoItsStore)
{
    QWidget window;
    window.resize(1000, 600);
    TSchedServer mine, theirs;
    // Declared after the window and the stores, so the views are destroyed before them; a parent
    // destroyed first would delete its children, which are not on the heap.
    TSchedDayView source(&window), target(&window);
    for (auto [view, store, left] : {std::tuple{&source, &mine, 0}, {&target, &theirs, 500}}) {
        view->SetServer(store);
        view->SetDays({QDate(2024, 3, 10)});
        view->setGeometry(left, 0, 500, 600);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TSchedItem *judo = *mine.AddItemRec(session(10, 9, 0, 60));
    QRect judoRect;
    // There is only one session, so the loop ends with its rectangle.
    for (const DayEntry &entry : source.Layout().columnEntries(0))
        judoRect = source.Layout().timedItemRect(0, entry);
    // In the source's coordinates: 500 to reach the target's left edge and 20 more to the right of
    // the slot's centre. The events all go to the source, as a widget keeps receiving the mouse
    // while a button is held.
    const QPoint onTarget =
        target.Layout().slotRect(0, target.Layout().slotOf(QTime(13, 0))).center() + QPoint(520, 0);
    const auto move = [&source](const QPoint &point) {
        QMouseEvent event(QEvent::MouseMove, point, source.mapToGlobal(point), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&source, &event);
    };

    source.setFocus();
    QTest::mousePress(&source, Qt::LeftButton, {}, judoRect.center());
    move(judoRect.center() + QPoint(0, 2));
    move(judoRect.center() + QPoint(0, 4));
    // Ctrl held over a view that takes the drop shows the copy cursor.
    QTest::keyPress(&source, Qt::Key_Control);
    // The key alone must change the cursor, without another mouse move.
    EXPECT_EQ(source.cursor().shape(), Qt::DragCopyCursor);
    QTest::keyRelease(&source, Qt::Key_Control);
    EXPECT_NE(source.cursor().shape(), Qt::DragCopyCursor);
    move(onTarget);
    // Let go without Ctrl and still copied, because the target shows another store; the original
    // stays where it was.
    QTest::mouseRelease(&source, Qt::LeftButton, {}, onTarget);

    EXPECT_EQ(judo->Start(), at(10, 9));
    EXPECT_EQ(mine.Count(), 1);
    ASSERT_EQ(theirs.Count(), 1);
    const TSchedItem *copy = theirs.GetDayItems(QDate(2024, 3, 10)).first();
    EXPECT_EQ(copy->Start(), at(10, 13));
    EXPECT_EQ(copy->Finish(), at(10, 14));
    EXPECT_EQ(copy->Caption(), QStringLiteral("Judo"));
    EXPECT_EQ(target.SelectedItem(), copy);
}

TEST(DayView, TheOwnersImagesStandForTheMarks)
{
    struct Case
    {
        const char *name;
        int recurImage;
        int itemImage;
        QColor shown; // invalid: none of the owner's images
    };
    // Image 0 is red and image 1 is blue. The view's index wins over the session's, and -1 leaves
    // the choice to the session. An index outside the list, 5 here, shows no image and does not
    // fall back to the session's red.
    const QList<Case> cases = {
        {"the view's choice", 0, 1, Qt::red},
        {"the session's own", -1, 1, Qt::blue},
        {"outside the list", 5, 0, QColor()},
    };
    for (const Case &c : cases) {
        ViewFixture day;
        TSchedItemRec rec = occurrence(10, 1);
        rec.Start = at(10, 9);
        rec.Finish = at(10, 10);
        rec.ImageIndex = c.itemImage;
        rec.AlarmEnabled = false;
        const TSchedItem *series = *day.store.AddItemRec(rec);
        QPixmap red(10, 10), blue(10, 10);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        day.view.SetImages({red, blue});
        TSchedImageIndexes indexes;
        indexes.RecurImage = c.recurImage;
        day.view.SetImageIndexes(indexes);
        // Only the session's rectangle is grabbed and the colours of all its pixels are collected,
        // so the mark may stand anywhere inside it.
        const QImage image = day.view.grab(day.rectOf(series)).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        // An invalid colour equals neither of the two, so the last case requires both to be
        // absent.
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)})
            EXPECT_EQ(colours.contains(colour.rgb()), colour == c.shown)
                << c.name << " " << colour.name().toStdString();
    }
}
