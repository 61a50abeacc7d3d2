/*
 * Checks the geometry of the week view without a widget: where the day boxes lie, how headers
 * shorten, which line a session takes, what a point hits, and where scrolling and the keyboard
 * lead. WeekFixture joins a layout with fixed metrics to a store; sessions go into the store first
 * and reach the layout through reload(), after which the tests look up a session's entry and its
 * rectangles. Hit tests feed points from those rectangles back into the layout, so the two have to
 * agree.
 */
#include "scheduler/core/WeekLayout.h"

#include "FixedMetrics.h"
#include "SchedFixtures.h"
#include "scheduler/core/SchedViewTexts.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// The week of Monday 11 March 2024 in a view 400 × 600: boxes a third (200) high, the
// weekend's halves 100, a header 16 and lines 18.
struct WeekFixture
{
    WeekFixture()
    {
        layout.setWeek(QDate(2024, 3, 13), dwMonday);
        layout.setClientSize(QSize(400, 600));
    }

    void reload() { layout.reload(store); }

    int lineOf(const TSchedItem *item, int index) const
    {
        const QRect line = layout.lineRect(layout.entryOf(item), index);
        if (line.isEmpty())
            return -1;
        const QRect box = layout.boxRect(index);
        return (line.top() - box.top() - layout.headerHeight() - layout.edgeShift(index)) /
               layout.lineHeight();
    }

    FixedMetrics metrics;
    // Built from metrics, so it has to stay declared after it: members are constructed in the
    // order of declaration.
    WeekLayout layout{metrics};
    TSchedServer store;
};

} // namespace

TEST(WeekLayout, BoxesForEachFirstDayOfTheWeek)
{
    struct Case
    {
        TSchedFirstDayOfWeek firstDay;
        QList<WeekBox> boxes; // {column, top, bottom, row} from the first day on
    };
    // Six boxes share the two columns, with Saturday and Sunday splitting one. While the weekend
    // is in the right column, the left one holds three days; with a start on Thursday, Friday or
    // Saturday the weekend falls into the left column, which then holds four, so index 3 is still
    // on the left.
    const QList<Case> cases = {
        {dwMonday,
         {{0, 0, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 200, 1},
          {1, 200, 250, 2},
          {1, 250, 300, 2}}},
        // A Sunday start shows Monday to Sunday.
        {dwSunday,
         {{0, 0, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 200, 1},
          {1, 200, 250, 2},
          {1, 250, 300, 2}}},
        {dwTuesday,
         {{0, 0, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 150, 1},
          {1, 150, 200, 1},
          {1, 200, 300, 2}}},
        // The Sunday at index 4 lies one pixel inside its half box.
        {dwWednesday,
         {{0, 0, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 50, 0},
          {1, 51, 99, 1},
          {1, 100, 200, 1},
          {1, 200, 300, 2}}},
        {dwThursday,
         {{0, 0, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 250, 1},
          {0, 250, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 200, 1},
          {1, 200, 300, 2}}},
        {dwFriday,
         {{0, 0, 100, 0},
          {0, 100, 150, 1},
          {0, 150, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 200, 1},
          {1, 200, 300, 2}}},
        {dwSaturday,
         {{0, 0, 50, 0},
          {0, 50, 100, 0},
          {0, 100, 200, 1},
          {0, 200, 300, 2},
          {1, 0, 100, 0},
          {1, 100, 200, 1},
          {1, 200, 300, 2}}},
    };
    for (const Case &c : cases) {
        WeekFixture week;
        week.layout.setClientSize(QSize(400, 300));
        week.layout.setWeek(QDate(2024, 3, 13), c.firstDay);
        const int expectedFirst = c.firstDay == dwSunday ? dwMonday : c.firstDay;
        EXPECT_EQ(schedWeekDay(week.layout.weekStart()), expectedFirst);
        for (int index = 0; index < 7; ++index)
            EXPECT_EQ(week.layout.box(index), c.boxes.at(index))
                << "first day " << c.firstDay << ", index " << index;
    }
    // Left and right columns meet in the middle.
    WeekFixture week;
    week.layout.setClientSize(QSize(400, 300));
    // A box's bottom is one past its last row: top 0 and bottom 100 become a rectangle of height
    // 100, whose QRect::bottom() is 99.
    EXPECT_EQ(week.layout.boxRect(0), QRect(0, 0, 200, 100));
    EXPECT_EQ(week.layout.boxRect(3), QRect(200, 0, 200, 100));
}

TEST(WeekLayout, HeadersFallBackToShorterFormats)
{
    struct Case
    {
        int width;
        const char *text;
    };
    const QList<Case> cases = {{800, "Sunday, March 10"},
                               {250, "Sunday, Mar 10"},
                               {150, "Sun, Mar 10"},
                               {100, "Sun 10"},
                               {60, "10"}};
    for (const Case &c : cases) {
        WeekFixture week;
        week.layout.setClientSize(QSize(c.width, 600));
        // The format belongs to the layout and not to a day, so it can be tried on the 10th, which
        // lies before the shown week.
        EXPECT_EQ(schedDateText(QDate(2024, 3, 10), week.layout.headerFormat()),
                  QString::fromLatin1(c.text))
            << c.width;
    }
}

TEST(WeekLayout, ASessionOverTheWeekendKeepsOneLine)
{
    WeekFixture week;
    TSchedItemRec grading = session(14, 9, 0, 27 * 60, QStringLiteral("Grading"));
    TSchedItem *longer = *week.store.AddItemRec(grading);
    TSchedItemRec camp = session(15, 10, 0, 0, QStringLiteral("Camp"));
    camp.Finish = QDateTime(QDate(2024, 3, 18), QTime(0, 0));
    TSchedItem *weekend = *week.store.AddItemRec(camp);
    TSchedItem *judo = *week.store.AddItemRec(session(15, 9, 0, 60));
    TSchedItem *karate = *week.store.AddItemRec(session(16, 8, 0, 60, QStringLiteral("Karate")));
    week.reload();

    // Friday, Saturday and Sunday (the shared box) show the camp on the same line; its last
    // day is Sunday, since it ends at midnight.
    for (const int index : {4, 5, 6})
        EXPECT_EQ(week.lineOf(weekend, index), 1) << index;
    EXPECT_EQ(week.layout.entries().at(week.layout.entryOf(weekend)).last, QDate(2024, 3, 17));
    EXPECT_EQ(week.lineOf(longer, 3), 0);
    EXPECT_EQ(week.lineOf(judo, 4), 2);
    EXPECT_EQ(week.lineOf(karate, 5), 2);

    // A point on Saturday's line hits the camp; the empty line above it hits the box.
    const QRect saturday = week.layout.lineRect(week.layout.entryOf(weekend), 5);
    const WeekHitRecord onCamp = week.layout.hitTest(saturday.center());
    EXPECT_EQ(onCamp.part, wpItemLine);
    EXPECT_EQ(onCamp.item, weekend);
    EXPECT_EQ(onCamp.date, QDate(2024, 3, 16));
    const WeekHitRecord above = week.layout.hitTest(saturday.center() - QPoint(0, 18));
    EXPECT_EQ(above.part, wpDayBox);
    EXPECT_EQ(week.layout.hitTest(week.layout.headerRect(5).center()).part, wpDayHeader);
}

TEST(WeekLayout, MoreButtonsScrollADaysLines)
{
    WeekFixture week;
    week.layout.setClientSize(QSize(400, 300));
    QList<TSchedItem *> monday;
    for (int hour = 8; hour < 14; ++hour)
        monday << *week.store.AddItemRec(session(11, hour, 0, 30));
    week.reload();
    // A box 100 high takes (100 - 16) / 18 = 4 lines of the six.
    EXPECT_EQ(week.layout.fittingLines(0), 4);
    EXPECT_TRUE(week.layout.hasMoreDown(0));
    EXPECT_FALSE(week.layout.hasMoreUp(0));
    EXPECT_EQ(week.layout.hitTest(week.layout.moreDownRect(0).center()).part, wpMoreDown);

    // scrollDay() tells whether the lines moved. Six lines with room for four leave two steps, so
    // the third call is refused.
    EXPECT_TRUE(week.layout.scrollDay(0, 1));
    EXPECT_TRUE(week.layout.hasMoreUp(0));
    const QRect firstLine = week.layout.lineRect(week.layout.entryOf(monday.at(1)), 0);
    EXPECT_EQ(week.layout.hitTest(firstLine.center() - QPoint(40, 0)).item, monday.at(1));
    EXPECT_TRUE(week.layout.lineRect(week.layout.entryOf(monday.at(0)), 0).isEmpty());
    EXPECT_TRUE(week.layout.scrollDay(0, 1));
    EXPECT_FALSE(week.layout.scrollDay(0, 1)) << "the last line is in view";
    EXPECT_FALSE(week.layout.hasMoreDown(0));

    // With the more-down button alone no day scrolls.
    week.layout.setMoreButtons(false, true);
    EXPECT_FALSE(week.layout.scrollDay(0, 1));
    // The day stood at its last lines, so the change of buttons has to bring it back to the top as
    // well.
    EXPECT_EQ(week.layout.offset(0), 0);
    EXPECT_FALSE(week.layout.hasMoreUp(0));
    EXPECT_TRUE(week.layout.hasMoreDown(0));
}

TEST(WeekLayout, TabSearchEndsAfterOnePassOverTheWeek)
{
    WeekFixture week;
    // Four days from 10:00 on Friday the 8th end at 10:00 on Tuesday the 12th, so the camp shows
    // on two days of the week but starts outside it.
    TSchedItemRec earlier = session(8, 10, 0, 4 * 1440, QStringLiteral("Camp"));
    *week.store.AddItemRec(earlier);
    week.reload();
    // Only a session that began the week before: nothing to go to, either way.
    EXPECT_EQ(week.layout.tabTarget(nullptr, QDate(2024, 3, 13), true), nullptr);
    EXPECT_EQ(week.layout.tabTarget(nullptr, QDate(2024, 3, 13), false), nullptr);

    TSchedItem *a = *week.store.AddItemRec(session(11, 9, 0, 60, QStringLiteral("A")));
    TSchedItem *b = *week.store.AddItemRec(session(15, 9, 0, 60, QStringLiteral("B")));
    TSchedItem *c = *week.store.AddItemRec(session(15, 11, 0, 60, QStringLiteral("C")));
    week.reload();
    struct Case
    {
        const char *name;
        TSchedItem *focused;
        int day;
        bool forward;
        TSchedItem *expected;
    };
    // The camp is still in the store and has to be passed over: Shift+Tab from Wednesday meets
    // only the camp on Tuesday and goes on to A on Monday. Tab from C crosses an empty weekend and
    // wraps round to Monday.
    const QList<Case> cases = {
        {"Tab from Wednesday finds Friday's first", nullptr, 13, true, b},
        {"Shift+Tab from Wednesday finds Monday's", nullptr, 13, false, a},
        {"Tab from Saturday wraps to Monday", nullptr, 16, true, a},
        {"Tab from a session takes the next line of its day", b, 15, true, c},
        {"Shift+Tab takes the line before", c, 15, false, b},
        {"Tab from the day's last goes on to the next day with sessions", c, 15, true, a},
    };
    for (const Case &k : cases)
        EXPECT_EQ(week.layout.tabTarget(k.focused, QDate(2024, 3, k.day), k.forward), k.expected)
            << k.name;
}

TEST(WeekLayout, SideStepsGoToTheBoxBeside)
{
    // sideStep() returns a number of days and keeps to the row of boxes. Wednesday shares the
    // bottom row with the weekend, so Saturday the 16th steps 4 days and Sunday the 17th 3 days
    // right to Wednesday the 20th; to the left they step 3 and 4 days back to the 13th.
    struct Case
    {
        int day;
        bool right;
        int expected;
    };
    // Monday 11 March 2024 starts the week.
    const QList<Case> cases = {{11, true, 14}, {14, true, 18},  {17, true, 20},  {16, true, 20},
                               {11, false, 7}, {14, false, 11}, {17, false, 13}, {16, false, 13}};
    for (const Case &c : cases)
        EXPECT_EQ(
            QDate(2024, 3, c.day).addDays(WeekLayout::sideStep(QDate(2024, 3, c.day), c.right)),
            QDate(2024, 3, c.expected))
            << c.day << (c.right ? " right" : " left");
}
