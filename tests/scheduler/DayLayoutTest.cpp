/*
 * Checks the day view's geometry and drag arithmetic without a window, using text metrics of fixed
 * size so that the expected pixels can be worked out by hand. A fixture joins a layout to a store:
 * a test fills the store, reloads the layout, then reads lanes, rectangles or hit tests from it.
 * Slots are numbered from midnight, so at 30 minutes 9:00 is slot 18, whatever row is at the top.
 * The drag tests turn a mouse position into a time shift and new times, and the last one drops
 * sessions into a store.
 */
#include "scheduler/core/DayLayout.h"

#include "SchedFixtures.h"
#include "scheduler/core/HintText.h"
#include "scheduler/core/ItemDrag.h"
#include "scheduler/core/SchedDateTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// "Wg" 12 pixels high, 6 pixels a character, ruler hours 10 a character: the ruler is
// 24 + 20 = 44 wide, a row 20 high, the header 16.
class FixedMetrics : public SchedTextMetrics
{
public:
    int textHeight() const override { return 12; }
    int textWidth(const QString &text) const override { return 6 * int(text.size()); }
    int hourWidth(const QString &text) const override { return 10 * int(text.size()); }
};

// A view 444 wide (one column is 400) with room for 12 rows of 20 under the header and a strip
// of one empty lane, showing 8:00 to 14:00 of 10 March 2024.
struct DayFixture
{
    // The height is 16 for the header, 20 for the strip and 12 rows of 20, which makes 276. The
    // top time is limited by how many rows fit, so it is set after the size.
    explicit DayFixture(QList<QDate> days = {QDate(2024, 3, 10)})
    {
        layout.setColumns(days);
        layout.setClientSize(QSize(444, 276));
        layout.setTopTime(QTime(8, 0));
    }

    // The layout is handed the store only here, so sessions added since the last call have no
    // entry yet.
    void reload() { layout.reload(store); }

    // A session across midnight has an entry in each column it touches, so the column matters.
    // Throws when there is none, so that a session the layout left out fails the test.
    const DayEntry &entryOf(const TSchedItem *item, int column = 0) const
    {
        for (const DayEntry &entry : layout.columnEntries(column))
            if (entry.item == item)
                return entry;
        throw std::logic_error("no entry");
    }

    QRect rectOf(const TSchedItem *item, int column = 0) const
    {
        return layout.timedItemRect(column, entryOf(item, column));
    }

    // Declared before the layout, which is built from it: members are initialised in the order of
    // declaration.
    FixedMetrics metrics;
    DayLayout layout{metrics};
    TSchedServer store;
};

} // namespace

TEST(DayLayout, GeometryFromTheTextMetrics)
{
    DayFixture day;
    EXPECT_EQ(day.layout.headerHeight(), 16);
    EXPECT_EQ(day.layout.rowHeight(), 20);
    EXPECT_EQ(day.layout.rulerWidth(), 44);
    EXPECT_EQ(day.layout.stripHeight(), 20);
    EXPECT_EQ(day.layout.visibleRows(), 12);
    // Slot 18 is two rows below the top slot 16, so it starts 40 pixels under the header and
    // strip, which take 36.
    EXPECT_EQ(day.layout.slotRect(0, 18), QRect(44, 36 + 2 * 20, 400, 20));
    day.layout.setTimeInterval(60);
    EXPECT_EQ(day.layout.rulerWidth(), 30);

    // A top time too late for the rows moves up until the last row is the day's last slot.
    day.layout.setTimeInterval(30);
    // Twelve rows of 30 minutes are 6 hours, so the latest possible top is 18:00.
    day.layout.setTopTime(QTime(23, 0));
    EXPECT_EQ(day.layout.topTime(), QTime(18, 0));

    // When the whole day fits, the rows grow to fill the height.
    day.layout.setClientSize(QSize(444, 16 + 20 + 48 * 25));
    EXPECT_EQ(day.layout.rowHeight(), 25);
    EXPECT_EQ(day.layout.topTime(), QTime(0, 0));

    // Hidden headers take no room; a second time zone doubles the ruler.
    day.layout.setHideHeaders(true);
    EXPECT_EQ(day.layout.headerHeight(), 0);
    day.layout.setSecondRuler(true);
    EXPECT_EQ(day.layout.rulerWidth(), 88);
    EXPECT_EQ(day.layout.columnLeft(0), 88);
}

TEST(HintText, CutAndWrappedAtTheWidth)
{
    const FixedMetrics metrics; // 6 pixels a character
    struct Case
    {
        QString text;
        int maxWidth;
        QString shown;
    };
    // At 6 pixels a character a width of 60 holds 10 characters: "9:00 - 10:00" has 12 and breaks
    // after the dash, while "10:00 Judo" has exactly 10 and still fits. A width of 0 means no
    // wrapping, but the cut at 256 characters applies there too.
    const QList<Case> cases = {
        {QStringLiteral("9:00 - 10:00 Judo juniors"), 0,
         QStringLiteral("9:00 - 10:00 Judo juniors")},
        {QStringLiteral("9:00 - 10:00 Judo juniors"), 60,
         QStringLiteral("9:00 -\n10:00 Judo\njuniors")},
        {QStringLiteral("9:00 - 10:00 Judo juniors"), 200,
         QStringLiteral("9:00 - 10:00 Judo juniors")},
        // A word wider than the hint stands on its own line.
        {QStringLiteral("a Brazilian-jiu-jitsu b"), 30,
         QStringLiteral("a\nBrazilian-jiu-jitsu\nb")},
        {QString(300, u'x'), 0, QString(256, u'x')},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapHintText(c.text, c.maxWidth, metrics), c.shown) << c.text.toStdString();
}

TEST(DayLayout, TimeIntervalSnapsToTheSlotLengths)
{
    // Plain rounding to the nearest length would not do: 25 is as far from 20 as from 30 and goes
    // down, but 45 is as far from 30 as from 60 and goes up.
    const QList<std::pair<int, int>> cases = {{7, 10},  {25, 20},  {45, 60}, {30, 30}, {1, 1},
                                              {15, 15}, {100, 60}, {0, 1},   {11, 12}};
    for (const auto &[asked, snapped] : cases)
        EXPECT_EQ(DayLayout::snapTimeInterval(asked), snapped) << asked;
}

TEST(DayLayout, OverlappingSessionsShareTheColumnInLanes)
{
    DayFixture day;
    // In slots the three cover 18 to 20, 19 to 21 and 21 to 22, ends excluded. The third shares no
    // slot with the second, so it returns to lane 0 and is not narrowed.
    TSchedItem *nine = *day.store.AddItemRec(session(10, 9, 0, 60));
    TSchedItem *half = *day.store.AddItemRec(session(10, 9, 30, 60));
    TSchedItem *late = *day.store.AddItemRec(session(10, 10, 30, 30));
    day.reload();

    EXPECT_EQ(day.entryOf(nine).level, 0);
    EXPECT_EQ(day.entryOf(half).level, 1);
    EXPECT_EQ(day.entryOf(late).level, 0);
    // The first two are half the column wide (less the gaps), the third has it all.
    EXPECT_EQ(day.rectOf(nine), QRect(QPoint(50, 76), QPoint(234, 115)));
    // A QRect made from two points includes both corners, so the bottom is one less than the next
    // row's top: 9:30 to 10:30 runs from 36 + 3 * 20 = 96 to 36 + 5 * 20 - 1 = 135.
    EXPECT_EQ(day.rectOf(half), QRect(QPoint(247, 96), QPoint(437, 135)));
    EXPECT_EQ(day.rectOf(late), QRect(QPoint(50, 136), QPoint(437, 155)));

    // Three lanes at noon; a session after the two short ones spans their two lanes and
    // stops at the long one in the third.
    TSchedItem *hour = *day.store.AddItemRec(session(10, 12, 0, 60));
    TSchedItem *shortA = *day.store.AddItemRec(session(10, 12, 0, 30));
    TSchedItem *shortB = *day.store.AddItemRec(session(10, 12, 0, 30));
    TSchedItem *after = *day.store.AddItemRec(session(10, 12, 30, 30));
    day.reload();
    // The short sessions are alike, so either may have lane 0. The hour gets the last lane
    // although it was added first.
    EXPECT_EQ(day.entryOf(shortA).level + day.entryOf(shortB).level, 1);
    EXPECT_EQ(day.entryOf(hour).level, 2);
    EXPECT_EQ(day.entryOf(after).level, 0);
    EXPECT_EQ(day.entryOf(after).span, 2);
    EXPECT_EQ(day.entryOf(hour).span, 1);
    EXPECT_EQ(day.rectOf(after), QRect(QPoint(50, 36 + 9 * 20), QPoint(299, 36 + 10 * 20 - 1)));
}

TEST(DayLayout, ItemsAcrossMidnightAndWholeDays)
{
    DayFixture day({QDate(2024, 3, 10), QDate(2024, 3, 11)});
    TSchedItem *night = *day.store.AddItemRec(session(10, 23, 0, 120));
    TSchedItem *allDay = *day.store.AddItemRec(session(10, 0, 0, 1440));
    TSchedItem *touching = *day.store.AddItemRec(session(11, 0, 0, 1440));
    TSchedItem *backwards = *day.store.AddItemRec(session(11, 10, 0, 0));
    backwards->SetStart(at(11, 11));
    day.reload();

    // The night session ends the first column and starts the second.
    EXPECT_EQ(day.entryOf(night, 0).firstSlot, 46);
    // End slots are excluded, so 48 is the midnight that closes the first day.
    EXPECT_EQ(day.entryOf(night, 0).endSlot, 48);
    EXPECT_EQ(day.entryOf(night, 1).firstSlot, 0);
    EXPECT_EQ(day.entryOf(night, 1).endSlot, 2);

    // Whole days go in the strip only; two that touch take two lanes.
    ASSERT_EQ(day.layout.stripEntries().size(), 2);
    for (int column = 0; column < 2; ++column)
        for (const DayEntry &entry : day.layout.columnEntries(column))
            EXPECT_TRUE(entry.item != allDay && entry.item != touching);
    const StripEntry &first = day.layout.stripEntries().at(0);
    const StripEntry &second = day.layout.stripEntries().at(1);
    EXPECT_EQ(first.item, allDay);
    EXPECT_EQ(first.firstColumn, 0);
    // A finish at midnight does not reach into the next day's column.
    EXPECT_EQ(first.lastColumn, 0);
    EXPECT_EQ(second.level, 1);
    EXPECT_EQ(second.firstColumn, 1);
    // The second of two 200-pixel columns starts at 244. The item is inset by 2 at each side, and
    // its lane is one lane of 18 below the header.
    EXPECT_EQ(day.layout.stripItemRect(second), QRect(246, 16 + 18 + 2, 196, 16));

    // A finish before its start is shown the right way round, and the view changes nothing.
    EXPECT_EQ(day.entryOf(backwards, 1).firstSlot, 20);
    EXPECT_EQ(day.entryOf(backwards, 1).endSlot, 22);
    EXPECT_EQ(backwards->Start(), at(11, 11));
}

// The rows show slots 16 to 27. A start in slot 27, at 13:30, already counts although its row is
// on the screen; 13:00 is slot 26 and does not.
TEST(DayLayout, TheMoreDownButtonShowsForASessionStartingInOrBelowTheLastVisibleRow)
{
    const struct
    {
        QTime start;
        bool moreDown;
    } cases[] = {
        {QTime(13, 0), false},
        {QTime(13, 30), true}, // the last visible row
        {QTime(15, 0), true},
    };
    for (const auto &c : cases) {
        DayFixture day;
        *day.store.AddItemRec(session(10, c.start.hour(), c.start.minute(), 30));
        day.reload();
        EXPECT_EQ(day.layout.hasMoreDown(), c.moreDown) << c.start.toString().toStdString();
    }
}

TEST(DayLayout, HitTestsFindThePartsAtTheirRectangles)
{
    DayFixture day;
    TSchedItem *judo = *day.store.AddItemRec(session(10, 9, 10, 40)); // 9:10-9:50 in slot 18
    TSchedItem *early = *day.store.AddItemRec(session(10, 7, 0, 30)); // above the top row
    TSchedItem *allDay = *day.store.AddItemRec(session(10, 0, 0, 1440));
    day.reload();
    // The item fills whole slots, 9:00 to 10:00, while its time bar marks the real 9:10 to 9:50.
    // The asserts make sure that leaves room above the bar, where the left bar case aims.
    const QRect item = day.rectOf(judo);
    const QRect bar = day.layout.timeBarRect(0, day.entryOf(judo));
    ASSERT_FALSE(item.isEmpty());
    ASSERT_GT(bar.top(), item.top());
    ASSERT_LT(bar.bottom(), item.bottom());

    struct Case
    {
        const char *name;
        QPoint point;
        TDayPart part;
        TSchedItem *item;
    };
    const int stripY = day.layout.headerHeight() + 4;
    const QList<Case> unselected = {
        {"body", item.center(), dpTimedItem, judo},
        {"time bar", QPoint(item.left() + 2, bar.center().y()), dpItemTimeBar, judo},
        {"left bar", QPoint(item.left() + 2, item.top() + 1), dpItemLeftBar, judo},
        {"above an unselected item", QPoint(item.center().x(), item.top() - 3), dpSlotCell,
         nullptr},
        {"empty slot", QPoint(200, day.layout.slotRect(0, 26).center().y()), dpSlotCell, nullptr},
        {"slot time bar", QPoint(46, day.layout.slotRect(0, 26).center().y()), dpSlotTimeBar,
         nullptr},
        {"ruler", QPoint(10, 150), dpRuler, nullptr},
        {"ruler header", QPoint(10, 5), dpRulerHeader, nullptr},
        {"column header", QPoint(200, 5), dpColumnHeader, nullptr},
        {"strip item", QPoint(200, stripY + 5), dpStripItem, allDay},
        {"more up", day.layout.moreUpRect().center(), dpMoreUp, nullptr},
    };
    for (const Case &c : unselected) {
        const SchedHitRecord hit = day.layout.hitTest(c.point);
        EXPECT_EQ(hit.part, c.part) << c.name;
        EXPECT_EQ(hit.item, c.item) << c.name;
        EXPECT_TRUE(hit.rect.contains(c.point)) << c.name;
    }
    // The 7:00 session is the one hidden above 8:00; the "more up" case depends on it.
    EXPECT_TRUE(day.layout.hasMoreUp());
    EXPECT_FALSE(day.layout.hasMoreDown());
    EXPECT_EQ(day.layout.hitTest(QPoint(200, day.layout.slotRect(0, 26).center().y())).dateTime,
              at(10, 13));
    Q_UNUSED(early);

    // A selected item offers its edges for resizing.
    day.layout.selectedItems().insert(judo);
    const SchedHitRecord top = day.layout.hitTest(QPoint(item.center().x(), item.top() - 3));
    EXPECT_EQ(top.part, dpItemTopEdge);
    EXPECT_EQ(day.layout.dragModeAt(top, QPoint(item.center().x(), item.top() - 3)),
              dmResizeStartTime);
    // The edge reaches outside the item's rectangle, so a selected item takes these pixels from
    // the neighbouring slot.
    const QPoint below(item.center().x(), item.bottom() + 3);
    EXPECT_EQ(day.layout.hitTest(below).part, dpItemBottomEdge);
    EXPECT_EQ(day.layout.dragModeAt(day.layout.hitTest(below), below), dmResizeEndTime);
    EXPECT_EQ(day.layout.dragModeAt(day.layout.hitTest(item.center()), item.center()), dmMove);
}

TEST(DayLayout, DragsGiveTheNewTimes)
{
    DayFixture day;
    day.layout.setTimeInterval(15);
    day.layout.setClientSize(QSize(444, 16 + 20 + 40 * 20)); // 8:00 to 18:00
    struct Case
    {
        const char *name;
        TSchedDragMode mode;
        QTime dropSlot; // the slot under the mouse at the drop
        QTime start;
        QTime finish;
    };
    // An edge dragged past the other stops at it, which leaves a session of no length rather than
    // one turned round.
    const QList<Case> cases = {
        {"bottom edge to 11:15", dmResizeEndTime, QTime(11, 15), QTime(9, 0), QTime(11, 15)},
        {"bottom edge above the start", dmResizeEndTime, QTime(8, 30), QTime(9, 0), QTime(9, 0)},
        {"body to 14:00", dmMove, QTime(14, 0), QTime(14, 0), QTime(15, 0)},
        {"top edge to 8:30", dmResizeStartTime, QTime(8, 30), QTime(8, 30), QTime(10, 0)},
        {"top edge below the finish", dmResizeStartTime, QTime(10, 45), QTime(10, 0), QTime(10, 0)},
    };
    for (const Case &c : cases) {
        const TimeRange item{at(10, 9), at(10, 10)};
        const int slot = day.layout.slotOf(c.dropSlot);
        const SchedHitRecord drop = day.layout.hitTest(day.layout.slotRect(0, slot).center());
        ASSERT_EQ(drop.dateTime, QDateTime(QDate(2024, 3, 10), c.dropSlot)) << c.name;
        // The shift is measured from the start even for the bottom edge. For 11:15 it is 2 hours
        // 15 minutes, and the finish becomes 9:00 plus that, not 10:00 plus that.
        const TimeRange moved =
            draggedTimes(c.mode, item, secondsBetween(item.start, drop.dateTime));
        EXPECT_EQ(moved, (TimeRange{QDateTime(QDate(2024, 3, 10), c.start),
                                    QDateTime(QDate(2024, 3, 10), c.finish)}))
            << c.name;
    }

    // Edges dragged by days keep whole days and at least one.
    const TimeRange twoDays{at(10, 0), at(12, 0)};
    const qint64 day1 = 86400;
    // The end edge takes in the day under the mouse: the 10th plus 2 days is the 12th, so the
    // finish is midnight on the 13th.
    EXPECT_EQ(draggedTimes(dmResizeEndDays, twoDays, 2 * day1), (TimeRange{at(10, 0), at(13, 0)}));
    EXPECT_EQ(draggedTimes(dmResizeEndDays, twoDays, -day1), (TimeRange{at(10, 0), at(11, 0)}));
    EXPECT_EQ(draggedTimes(dmResizeStartDays, twoDays, day1), (TimeRange{at(11, 0), at(12, 0)}));
    // A start on the 12th would meet the finish, so it is held at the 11th.
    EXPECT_EQ(draggedTimes(dmResizeStartDays, twoDays, 2 * day1),
              (TimeRange{at(11, 0), at(12, 0)}));
}

TEST(DayLayout, ADropMovesEverySelectedSessionByTheSameTime)
{
    TSchedServer store;
    TSchedItem *taken = *store.AddItemRec(session(10, 9, 0, 60));
    TSchedItem *other = *store.AddItemRec(session(10, 11, 30, 30));
    ItemDrag drag(dmMove, {taken, other});
    // The first session goes to the given time and its shift applies to both: from the 10th at
    // 9:00 to the 11th at 14:00 is 29 hours, which takes 11:30 to 16:30 on the next day.
    drag.moveTo(at(11, 14));
    EXPECT_EQ(drag.landing().at(1), (TimeRange{at(11, 16, 30), at(11, 17)}));
    // Nothing changes until the drop.
    EXPECT_EQ(other->Start(), at(10, 11, 30));
    QSignalSpy notes(&store, &TSchedServer::Notify);
    EXPECT_EQ(*drag.drop(store, false, taken), taken);
    // Two sessions moved, but listeners hear of it once.
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(taken->Start(), at(11, 14));
    EXPECT_EQ(taken->Finish(), at(11, 15));
    EXPECT_EQ(other->Start(), at(11, 16, 30));
    EXPECT_EQ(store.GetDayItems(QDate(2024, 3, 10)).size(), 0);

    // Dropped on a view of another store, the sessions are copied there.
    TSchedServer elsewhere;
    ItemDrag across(dmMove, {taken});
    across.moveTo(at(12, 8));
    // The flag is false as in the drop above, yet a copy is made because the store is not the
    // session's own. The result stands for the session passed last: itself after a move, its copy
    // here.
    TSchedItem *copy = *across.drop(elsewhere, false, taken);
    ASSERT_NE(copy, taken);
    EXPECT_TRUE(elsewhere.Contains(copy));
    EXPECT_EQ(copy->Start(), at(12, 8));
    EXPECT_EQ(taken->Start(), at(11, 14));
    EXPECT_TRUE(store.Contains(taken));
}
