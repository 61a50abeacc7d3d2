/*
 * Checks the month view's geometry and texts without a screen: which days are shown, how rows
 * divide the height and how long sessions are cut into bars. Tests build a fresh MonthFixture, set
 * options, start and size, and fill the store before reload() where entries or row lines matter.
 * Expected pixels rest on the fixed text sizes, so changing those shifts the numbers here.
 */
#include "scheduler/core/MonthLayout.h"

#include "FixedMetrics.h"
#include "SchedFixtures.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// Weeks from Monday 11 March 2024 in a view 700 wide (columns of 100): the weekday row is 18
// high, a cell header 16 and a line 18.
struct MonthFixture
{
    MonthFixture()
    {
        // The 13th is a Wednesday, so the layout steps back to Monday the 11th and row 0 covers 11
        // to 17 March.
        layout.setStart(QDate(2024, 3, 13), dwMonday);
        layout.setClientSize(QSize(700, 500));
    }

    void reload() { layout.reload(store); }

    // Gives one pointer for each bar of the item, in layout order, or an empty list if it has
    // none. These are pointers, not copies, so collect them after reload().
    QList<const SchedLaneEntry *> entriesOf(const TSchedItem *item) const
    {
        QList<const SchedLaneEntry *> found;
        for (const SchedLaneEntry &entry : layout.entries())
            if (entry.item == item)
                found << &entry;
        return found;
    }

    // Must stay above layout: members are built in declaration order, and layout is constructed
    // from it.
    FixedMetrics metrics;
    MonthLayout layout{metrics};
    TSchedServer store;
};

} // namespace

TEST(MonthLayout, WeeksInViewOfZeroOrLessIsFive)
{
    struct Case
    {
        int weeks;
        int expected;
    };
    for (const Case &c : QList<Case>{{0, 5}, {-3, 5}, {2, 2}, {6, 6}}) {
        MonthFixture month;
        month.layout.setWeeks(c.weeks);
        EXPECT_EQ(month.layout.weeks(), c.expected) << c.weeks;
        // rowBottom() is the first pixel past the row, so the last row must end at the view's
        // height of 500.
        EXPECT_EQ(month.layout.rowBottom(month.layout.weeks() - 1), 500) << c.weeks;
    }
}

TEST(MonthLayout, CompressedWeekendsShareAColumn)
{
    MonthFixture month;
    month.layout.setOptions(moFixedDaySize | moCompressWeekEnds);
    month.layout.setStart(QDate(2024, 3, 13), dwSunday);
    // A Sunday start gives way to Monday so that the weekend stays together.
    EXPECT_EQ(month.layout.firstShown(), QDate(2024, 3, 11));
    ASSERT_EQ(month.layout.columnCount(), 6);
    // Day numbers 5 and 6, counted from Monday, share column 5. cellRect() below takes the day
    // number, not the column, so 6 is valid with six columns.
    EXPECT_EQ(month.layout.columnDays(5), QList<int>({5, 6}));
    EXPECT_EQ(month.layout.headerText(5), QStringLiteral("Sat/Sun"));
    EXPECT_EQ(month.layout.headerText(0), QStringLiteral("Monday"));
    // The Saturday over the Sunday, halves of the row.
    const QRect saturday = month.layout.cellRect(0, 5);
    const QRect sunday = month.layout.cellRect(0, 6);
    EXPECT_EQ(saturday.bottom() + 1, sunday.top());
    EXPECT_EQ(saturday.left(), sunday.left());
    EXPECT_EQ(month.layout.hitTest(sunday.center()).date, QDate(2024, 3, 17));

    MonthFixture plain;
    plain.layout.setStart(QDate(2024, 3, 13), dwSunday);
    EXPECT_EQ(plain.layout.firstShown(), QDate(2024, 3, 10));
    EXPECT_EQ(plain.layout.columnCount(), 7);
    // Long weekday names do not fit 40 pixels.
    plain.layout.setClientSize(QSize(280, 500));
    // "Wednesday" needs 9 * 6 = 54 pixels. "Sunday" would take only 36, yet it is shortened too.
    EXPECT_EQ(plain.layout.headerText(0), QStringLiteral("Sun"));
}

TEST(MonthLayout, RowsShareTheLinesByTheirContent)
{
    // 18 for the weekday row, five cell headers of 16 and twelve lines of 18.
    const int height = 18 + 5 * 16 + 12 * 18;
    MonthFixture empty;
    empty.layout.setOptions(0);
    empty.layout.setClientSize(QSize(700, height));
    empty.reload();
    // Twelve lines over five rows are two each with two left over, which go to rows 0 and 1.
    EXPECT_EQ(empty.layout.rowLines(0), 3);
    EXPECT_EQ(empty.layout.rowLines(1), 3);
    for (int row = 2; row < 5; ++row)
        EXPECT_EQ(empty.layout.rowLines(row), 2) << row;
    EXPECT_EQ(empty.layout.rowTop(1), 18 + 16 + 3 * 18);
    EXPECT_EQ(empty.layout.rowBottom(4), height);

    // A day of four sessions keeps its four lines; the others share the rest, the earlier
    // rows first.
    MonthFixture busy;
    busy.layout.setOptions(0);
    busy.layout.setClientSize(QSize(700, height));
    for (int hour = 9; hour < 13; ++hour)
        *busy.store.AddItemRec(session(27, hour, 0, 30));
    busy.reload();
    // The 27th lies in row 2, the week from 25 March. Its four lines leave eight for the other
    // four rows, so there is no remainder for the earlier ones.
    const QList<int> expected = {2, 2, 4, 2, 2};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(busy.layout.rowLines(row), expected.at(row)) << row;
}

TEST(MonthLayout, TheFirstCellAndEachFirstOfAMonthNameTheMonth)
{
    struct Case
    {
        int width;
        int row;
        int index;
        const char *text;
    };
    // From Monday 25 December 2023.
    const QList<Case> cases = {
        {700, 0, 0, "December 25"}, {700, 0, 1, "26"},          {700, 1, 0, "1 January 2024"},
        {700, 5, 3, "February 1"},  {280, 0, 0, "Mon, Dec 25"}, {280, 1, 0, "Jan 1"},
        {280, 5, 3, "Thu, Feb 1"},  {280, 5, 4, "2"},
    };
    for (const Case &c : cases) {
        MonthFixture month;
        // Row 5 needs a sixth week. It starts on 29 January, which puts 1 February at index 3.
        month.layout.setWeeks(6);
        month.layout.setStart(QDate(2023, 12, 25), dwMonday);
        month.layout.setClientSize(QSize(c.width, 500));
        EXPECT_EQ(month.layout.cellHeaderText(c.row, c.index), QString::fromLatin1(c.text))
            << c.width << " " << c.row << "/" << c.index;
    }
}

TEST(MonthLayout, ASessionOverTwoWeeksGivesABarInEachOnOneLevel)
{
    MonthFixture month;
    TSchedItemRec rec = session(15, 10, 0, 0, QStringLiteral("Camp"));
    rec.Finish = at(19, 12);
    TSchedItem *camp = *month.store.AddItemRec(rec);
    TSchedItem *judo = *month.store.AddItemRec(session(18, 9, 0, 60));
    month.reload();
    const QList<const SchedLaneEntry *> bars = month.entriesOf(camp);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars.at(0)->first, QDate(2024, 3, 15));
    EXPECT_EQ(bars.at(0)->last, QDate(2024, 3, 17));
    EXPECT_EQ(bars.at(1)->first, QDate(2024, 3, 18));
    EXPECT_EQ(bars.at(1)->last, QDate(2024, 3, 19));
    EXPECT_EQ(bars.at(0)->level, bars.at(1)->level);
    // Judo starts at 9 and Camp at 10, but Camp's continuing bar keeps its level, so Judo takes
    // level 1.
    EXPECT_EQ(month.entriesOf(judo).first()->level, 1);

    // The bar runs across its columns; a point on it hits the session on that day.
    const QRect bar = month.layout.lineRect(month.layout.entryOf(camp));
    EXPECT_EQ(bar.left(), month.layout.columnLeft(4));
    EXPECT_EQ(bar.right(), month.layout.columnRight(6) - 1);
    // With columns of 100, x 550 falls in column 5, so the date is the Saturday under the point,
    // not the session's start.
    const MonthHitRecord hit = month.layout.hitTest(QPoint(550, bar.center().y()));
    EXPECT_EQ(hit.part, mpItemLine);
    EXPECT_EQ(hit.item, camp);
    EXPECT_EQ(hit.date, QDate(2024, 3, 16));
    const MonthHitRecord header = month.layout.hitTest(QPoint(150, 5));
    EXPECT_EQ(header.part, mpHeaderCell);
    EXPECT_EQ(header.date, QDate(2024, 3, 12));
}

TEST(MonthLayout, ASharedWeekendCutsABarAtTheSunday)
{
    MonthFixture month;
    month.layout.setOptions(moFixedDaySize | moCompressWeekEnds);
    TSchedItemRec rec = session(14, 10, 0, 0, QStringLiteral("Camp"));
    rec.Finish = at(19, 12);
    TSchedItem *camp = *month.store.AddItemRec(rec);
    month.reload();
    QList<std::pair<QDate, QDate>> bars;
    for (const SchedLaneEntry *entry : month.entriesOf(camp))
        bars.append({entry->first, entry->last});
    // Saturday lies above Sunday in one column, so a bar cannot run across both. The Sunday gets a
    // bar of its own, making three where separate weekend columns would give two.
    const QList<std::pair<QDate, QDate>> expected = {
        {QDate(2024, 3, 14), QDate(2024, 3, 16)},
        {QDate(2024, 3, 17), QDate(2024, 3, 17)},
        {QDate(2024, 3, 18), QDate(2024, 3, 19)},
    };
    EXPECT_EQ(bars, expected);
}
