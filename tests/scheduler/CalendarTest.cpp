/*
 * Checks the calendar on two levels. CalendarLayout is tested alone with fixed metrics, so cells,
 * sizes, week numbers and dates can be compared exactly. The TSchedCalendar widget is driven by
 * simulated clicks and keys, or painted into an image whose pixels are then examined. Where a
 * control is lent to a popup, pending deletions are carried out before the test looks at who owns
 * the control.
 */
#include "FixedMetrics.h"
#include "platform/core/Clock.h"
#include "scheduler/core/CalendarLayout.h"
#include "scheduler/ui/TSchedCalendar.h"
#include "scheduler/ui/TSchedMonthSelector.h"
#include "scheduler/ui/TSchedPopup.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// A calendar of the month of `date`, Monday first; cells 16 wide, 14 high, a title of 18.
struct CalendarFixture
{
    explicit CalendarFixture(const QDate &date)
    {
        layout.SetFirstDayOfWeek(dwMonday);
        layout.SetDate(date);
        // Gives the layout exactly the room it asks for with the date and week start set above.
        layout.setClientSize(layout.size());
    }

    // Declared before the layout, which is constructed from it; members are built in the order of
    // their declaration.
    FixedMetrics metrics;
    CalendarLayout layout{metrics};
};

// Counts exact matches only, so pixels blended by smoothing at the edge of a glyph or line are
// left out.
int countPixels(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Objects passed to deleteLater wait for an event loop, and none runs between the steps of a test.
// This deletes them at once, so the checks after it see the final state.
void flushPopups()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(Calendar, GridPlacesDaysByTheFirstDayOfTheWeek)
{
    CalendarFixture april(QDate(2007, 4, 15));
    // The third argument is the day to treat as today, so no fixed clock is needed; an empty date
    // marks none. 1 April 2007 was a Sunday, the seventh column of a week that starts on Monday.
    const TSchedCalendarHitParams first = april.layout.cell(1, 7, QDate(2007, 4, 1));
    EXPECT_EQ(first.kind, cpDayCell);
    EXPECT_EQ(first.date, QDate(2007, 4, 1));
    EXPECT_EQ(first.monthRelation, 0);
    EXPECT_TRUE(first.today);
    // Row 1 begins in the month before, which the relation of -1 tells.
    EXPECT_EQ(april.layout.cell(1, 1, {}).date, QDate(2007, 3, 26));
    EXPECT_EQ(april.layout.cell(1, 1, {}).monthRelation, -1);
    // The cell's own rectangle, edge lines included, answers a point.
    const TSchedCalendarHitParams hit =
        april.layout.hitTest(first.rect.bottomRight() + QPoint(1, 1), {});
    EXPECT_EQ(hit.date, QDate(2007, 4, 1));
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.column, 7);

    // Eight columns are the week numbers and seven days; seven rows are the weekday names and six
    // weeks. With the title that makes 128 by 116.
    EXPECT_EQ(april.layout.size(), QSize(8 * 16, 7 * 14 + 18));
    // SetOptions replaces the whole set, so naming only these two drops the week numbers and the
    // weekday names. The size shrinks to 112 by 102, and the first day sits at the left edge right
    // below the title.
    april.layout.SetOptions(coPaintNextMonth | coPaintPrevMonth);
    EXPECT_EQ(april.layout.size(), QSize(7 * 16, 6 * 14 + 18));
    EXPECT_EQ(april.layout.cell(1, 1, {}).rect.topLeft(), QPoint(0, 18));
}

TEST(Calendar, WeekNumbersFollowTheSchedulersWeekRule)
{
    // The expected numbers fit a rule where the week holding 1 January is week 1. 1 January 2017
    // was a Sunday and ended week 1, so 25 to 31 December is week 53; ISO numbering would call it
    // 52.
    CalendarFixture december(QDate(2017, 12, 20));
    // 27 November 2017 starts the grid; the row of Christmas is week 53, then week 1.
    const QList<int> expected = {49, 50, 51, 52, 53, 1};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(december.layout.weekNumber(row), expected.at(row - 1)) << row;
    CalendarFixture january(QDate(2018, 1, 10));
    EXPECT_EQ(january.layout.weekNumber(1), 1);
    EXPECT_EQ(january.layout.weekNumber(2), 2);
}

TEST(Calendar, ReadingTheDateBringsTheDayWithinTheMonth)
{
    struct Case
    {
        int year;
        int month;
        int day;
        QDate expected;
    };
    const QList<Case> cases = {{2024, 2, 31, QDate(2024, 2, 29)},
                               {2023, 2, 30, QDate(2023, 2, 28)},
                               {2024, 4, 31, QDate(2024, 4, 30)},
                               {2024, 5, 31, QDate(2024, 5, 31)}};
    for (const Case &c : cases) {
        CalendarFixture calendar(QDate(2024, 1, 1));
        // The parts are set one by one, so the three together may name a day that does not exist,
        // such as 31 February 2024. Date() then answers with the last day of that month, here the
        // 29th because 2024 is a leap year.
        calendar.layout.SetYear(c.year);
        calendar.layout.SetMonth(c.month);
        calendar.layout.SetDay(c.day);
        EXPECT_EQ(calendar.layout.Date(), c.expected);
    }
}

TEST(Calendar, ArrowsAndClicksChooseTheDateAndTheRange)
{
    const clock::ScopedFixed now(QDateTime(QDate(2024, 3, 13), QTime(9, 0)));
    TSchedCalendar calendar;
    calendar.SetFirstDayOfWeek(dwMonday);
    // Added to the options already set, because SetOptions replaces them all.
    calendar.SetOptions(calendar.Options() | coMultiSelect);
    calendar.SetDate(QDate(2024, 3, 13));
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    // Finds the centre of a day's cell on the month shown at the moment of the call, so it has to
    // be called anew after the month changes. A day that is not in the grid gives the point 0,0.
    const auto cellOf = [&calendar](const QDate &day) {
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 7; ++column)
                if (const auto cell = calendar.Layout().cell(row, column, {}); cell.date == day)
                    return cell.rect.center();
        return QPoint();
    };

    QTest::mouseClick(&calendar, Qt::LeftButton, {}, cellOf(QDate(2024, 3, 3)));
    // Shift extends the range from the day clicked before, and the date moves to the newly clicked
    // end. The range crosses a row: 3 March is a Sunday and closes its week.
    QTest::mouseClick(&calendar, Qt::LeftButton, Qt::ShiftModifier, cellOf(QDate(2024, 3, 10)));
    EXPECT_EQ(calendar.RangeLow(), QDate(2024, 3, 3));
    EXPECT_EQ(calendar.RangeHigh(), QDate(2024, 3, 10));
    EXPECT_EQ(calendar.Date(), QDate(2024, 3, 10));
    for (int day = 3; day <= 10; ++day)
        EXPECT_TRUE(calendar.Layout().isSelected(QDate(2024, 3, day))) << day;
    EXPECT_FALSE(calendar.Layout().isSelected(QDate(2024, 3, 11)));
    // A click without Shift drops the old range and starts one of a single day.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, cellOf(QDate(2024, 3, 20)));
    EXPECT_EQ(calendar.RangeLow(), QDate(2024, 3, 20));
    EXPECT_EQ(calendar.RangeHigh(), QDate(2024, 3, 20));

    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.Layout().nextArrowRect().center());
    // The arrow goes to the first of the next month, not to the same day: 20 March becomes 1
    // April. Two steps back from there give 1 February.
    EXPECT_EQ(calendar.Date(), QDate(2024, 4, 1));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.Layout().prevArrowRect().center());
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.Layout().prevArrowRect().center());
    EXPECT_EQ(calendar.Date(), QDate(2024, 2, 1));

    // Down adds a week, from 1 to 8 February, and Left takes one day off, which gives the 7th.
    QTest::keyClick(&calendar, Qt::Key_Down);
    QTest::keyClick(&calendar, Qt::Key_Left);
    EXPECT_EQ(calendar.Date(), QDate(2024, 2, 7));
}

TEST(Calendar, TheMonthSelectorTakesAMonthOnEnterAndNoneOnEscape)
{
    struct Case
    {
        const char *name;
        Qt::Key closing;
        QDate expected;
    };
    // Three steps down from January reach April. April has no 31st, so the day becomes the 30th;
    // Escape leaves the 31st of January as it was.
    const QList<Case> cases = {{"Enter takes April", Qt::Key_Return, QDate(2024, 4, 30)},
                               {"Escape keeps January", Qt::Key_Escape, QDate(2024, 1, 31)}};
    for (const Case &c : cases) {
        TSchedCalendar calendar;
        calendar.SetDate(QDate(2024, 1, 31));
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
        // A click in the middle of the title, 4 pixels from the top, opens the month selector.
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(calendar.width() / 2, 4));
        TSchedMonthSelector *selector = calendar.MonthSelector();
        ASSERT_NE(TSchedPopup::HostOf(selector), nullptr) << c.name;
        EXPECT_EQ(selector->Month(), 1);
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(selector, Qt::Key_Down);
        QTest::keyClick(selector, c.closing);
        // Has to come before the checks below, which expect the popup to be gone.
        flushPopups();
        EXPECT_EQ(TSchedPopup::HostOf(selector), nullptr) << c.name;
        // The selector must be a child of the calendar again; had it stayed in the popup, it would
        // have been deleted along with it.
        EXPECT_EQ(selector->parentWidget(), &calendar) << c.name;
        EXPECT_FALSE(selector->isVisible()) << c.name;
        EXPECT_EQ(calendar.Date(), c.expected) << c.name;
    }
}

TEST(Calendar, PrintModeDrawsNoFillSelectionFrameOrArrows)
{
    const clock::ScopedFixed now(QDateTime(QDate(2024, 3, 13), QTime(9, 0)));
    TSchedCalendar calendar;
    TSchedCalendarColors colors = calendar.Colors();
    // Three clearly different colours, so that the pixels of each fill can be counted apart.
    colors.SelBackColor = QColor(0, 0, 200);
    colors.TitleBackColor = QColor(0, 200, 0);
    colors.BackColor = QColor(250, 250, 200);
    calendar.SetColors(colors);
    // The selected day is not today, 13 March, so the selection and today's frame are drawn in
    // different cells.
    calendar.SetDate(QDate(2024, 3, 5));
    for (const bool printing : {false, true}) {
        // Leaves a white margin of 10 pixels around the calendar; the arrow's rectangle is moved
        // by the same 10 before its ink is counted.
        QImage image(calendar.size() + QSize(20, 20), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter ends with this block, so drawing is finished before the pixels are read.
            QPainter painter(&image);
            painter.setFont(calendar.font());
            calendar.PaintCalendar(painter, QRect(QPoint(10, 10), calendar.size()), printing);
        }
        const int selection = countPixels(image, colors.SelBackColor);
        const int title = countPixels(image, colors.TitleBackColor);
        const int back = countPixels(image, colors.BackColor);
        const int today = countPixels(image, colors.TodayFrameColor);
        // The arrows are the only pure text-coloured areas left of the title's text.
        const QRect arrow = calendar.Layout().prevArrowRect().translated(10, 10);
        const int arrowInk =
            countPixels(image.copy(arrow), calendar.palette().color(QPalette::WindowText));
        if (printing) {
            // No count can be negative, so a sum of 0 means that each of the five is 0.
            EXPECT_EQ(selection + title + back + today + arrowInk, 0);
        } else {
            EXPECT_GT(selection, 0);
            EXPECT_GT(title, 0);
            EXPECT_GT(back, 0);
            EXPECT_GT(today, 0);
            EXPECT_GT(arrowInk, 0);
        }
    }
}

TEST(Calendar, TheOwnerDrawsAroundEachRegionAndMayTakeItOver)
{
    TSchedCalendar calendar;
    TSchedCalendarColors colors = calendar.Colors();
    colors.SelBackColor = QColor(0, 0, 200);
    calendar.SetColors(colors);
    calendar.SetDate(QDate(2024, 3, 5));
    QList<TCalendarPart> before;
    int after = 0;
    // The owner is called before and after each region. The early return for the later stage lets
    // the list hold each region once.
    calendar.SetOnCustomDrawItem([&](QPainter &painter, const TSchedCalendarHitParams &params,
                                     DrawStage stage, bool &drawDefault) {
        if (stage == DrawStage::After) {
            ++after;
            return;
        }
        before << params.kind;
        // The selected day is the owner's to draw: a green square.
        if (params.date == QDate(2024, 3, 5) && params.kind == cpDayCell) {
            painter.fillRect(params.rect, Qt::green);
            drawDefault = false;
        }
    });
    QImage image(calendar.size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setFont(calendar.font());
        calendar.PaintCalendar(painter, image.rect(), false);
    }
    // The title, two arrows, the corner, 7 weekdays, 6 week numbers and 42 days.
    EXPECT_EQ(before.size(), 1 + 2 + 1 + 7 + 6 + 42);
    // The later call also comes for the region the owner took over.
    EXPECT_EQ(after, before.size());
    // The owner paints before the default drawing would, so no pixel of the selection colour and
    // some green ones show that drawDefault = false was obeyed.
    EXPECT_EQ(countPixels(image, colors.SelBackColor), 0);
    EXPECT_GT(countPixels(image, Qt::green), 0);
}

TEST(Calendar, APopupLendsTheControlAndGivesItBack)
{
    struct Case
    {
        const char *name;
        bool doubleClick;
        // How often the accept callback has to run: once, or not at all when the popup is
        // cancelled.
        int accepted;
    };
    for (const Case &c :
         QList<Case>{{"a double click accepts", true, 1}, {"Escape cancels", false, 0}}) {
        QWidget owner;
        auto *calendar = new TSchedCalendar(&owner);
        // A position of its own, so that the check at the end can tell whether the popup put the
        // control back where it was.
        calendar->move(7, 9);
        calendar->hide();
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        int accepted = 0;
        // From here the popup holds the calendar, until it closes and returns it to its owner.
        TSchedPopup::ShowPopup(calendar, &owner, QPoint(0, 20),
                               [&accepted](QWidget *) { ++accepted; });
        ASSERT_NE(TSchedPopup::HostOf(calendar), nullptr);
        EXPECT_TRUE(calendar->isVisible());
        if (c.doubleClick)
            QTest::mouseDClick(calendar, Qt::LeftButton, {}, QPoint(40, 60));
        else
            QTest::keyClick(calendar, Qt::Key_Escape);
        flushPopups();
        EXPECT_EQ(accepted, c.accepted) << c.name;
        // Both ways of closing have to restore the parent, the position and the hidden state.
        EXPECT_EQ(calendar->parentWidget(), &owner) << c.name;
        EXPECT_EQ(calendar->pos(), QPoint(7, 9)) << c.name;
        EXPECT_FALSE(calendar->isVisible()) << c.name;
    }
}

TEST(Calendar, OnAFinerDeviceItKeepsItsProportions)
{
    TSchedCalendar calendar;
    calendar.SetDate(QDate(2024, 3, 5));
    // 300 dots an inch, like a printer: every length grows by 300 / 96, gaps included.
    QImage page(800, 800, QImage::Format_RGB32);
    // 11811 dots a metre are 300 an inch, since 11811 x 0.0254 is 300. The resolution is set
    // before the painter is opened on the image.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setFont(calendar.font());
        // Printing mode leaves out the fills, so the black line stands on white and can be found
        // by its pixels.
        calendar.PaintCalendar(painter, page.rect(), true);
    }
    // The line along the week numbers' right edge runs down the six weeks.
    const int top =
        int((calendar.Layout().titleHeight() + 2 * calendar.Layout().cellHeight()) * 300 / 96.0);
    // Stays at -1 when no line is found, and the comparison below then fails.
    int line = -1;
    // Scans from the left for the first black pixel that is black 20 pixels further down too, so
    // the ink of a digit is not easily taken for the line.
    for (int x = 0; x < page.width() && line < 0; ++x)
        if (page.pixelColor(x, top) == QColor(Qt::black) &&
            page.pixelColor(x, top + 20) == QColor(Qt::black))
            line = x;
    // The line lies in the last pixel column of the first cell, scaled by 3.125; a difference of 2
    // pixels is allowed for rounding.
    EXPECT_NEAR(line, (calendar.Layout().cellWidth() - 1) * 300 / 96.0, 2);
}
