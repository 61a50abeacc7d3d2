/*
 * Drives the week and month views through clicks, keys, drags and tooltip requests, and reads the
 * outcome from the store, the selection, the layout or the painted pixels. ViewFixture ties a
 * shown view to its own store under a fixed clock; a test adds sessions, asks the view's layout
 * where they ended up, and sends its events to those points. Behaviour common to both views is
 * written once as a function template and run for each view type. Since a scroll, drag or resize
 * moves things, positions have to be asked for after the step that changes them.
 */
#include "SchedFixtures.h"
#include "TextRecorder.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/ui/InplaceEditor.h"
#include "scheduler/ui/MonthViewPainter.h"
#include "scheduler/ui/TSchedMonthSelector.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedPopup.h"
#include "scheduler/ui/TSchedWeekView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// A shown, focused view over its own store, Monday first, on the week of 13 March 2024.
template <typename View> struct ViewFixture
{
    ViewFixture()
    {
        view.SetServer(&store);
        view.SetFirstDayOfWeek(dwMonday);
        view.SetStartDate(QDate(2024, 3, 13));
        view.resize(700, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Keys go to the focused widget in real use, and the month view opens its month selector
        // on a header click only while it has the focus.
        view.setFocus();
    }

    // Gives the middle of a session's line, the place to click it. The week layout has a line for
    // each day a session covers and so needs the day; the month layout is asked by entry alone and
    // ignores it. The two lineRect() signatures differ, which is why the choice is made with if
    // constexpr: the branch for the other view is not instantiated.
    QPoint pointOf(const TSchedItem *item, const QDate &day) const
    {
        const auto &layout = view.Layout();
        const int entry = layout.entryOf(item);
        if constexpr (std::is_same_v<View, TSchedWeekView>)
            return layout.lineRect(entry, layout.dayIndex(day)).center();
        else
            return layout.lineRect(entry).center();
    }

    // The order of these members matters. The clock is fixed before the store and the view are
    // built and stays fixed until both are gone, and the view, which was handed a pointer to the
    // store, is destroyed before it.
    const clock::ScopedFixed now{QDateTime(QDate(2024, 3, 13), QTime(9, 0))};
    TSchedServer store;
    View view;
};

// Selects two occurrences of one series with a click and a Ctrl+click, then presses Delete. The
// series has a third occurrence on the 26th, unselected and outside the shown week, which has to
// go too: three deletions leave one of the four sessions. Deleting for the first selected
// occurrence also removes the second, so the view must not go on to use its pointer to that one.
template <typename View> void deleteTwoOccurrences()
{
    ViewFixture<View> fixture;
    // A second answer is lined up although a single question is expected, so a wrong second
    // question would appear in texts().
    const ScopedRecordingMessages messages({Answer::Yes, Answer::Yes});
    TSchedItem *first = *fixture.store.AddItemRec(occurrence(12, 6));
    TSchedItem *second = *fixture.store.AddItemRec(occurrence(14, 6));
    *fixture.store.AddItemRec(occurrence(26, 6));
    TSchedItem *other = *fixture.store.AddItemRec(session(13, 9, 0, 60));
    QTest::mouseClick(&fixture.view, Qt::LeftButton, {},
                      fixture.pointOf(first, first->Start().date()));
    QTest::mouseClick(&fixture.view, Qt::LeftButton, Qt::ControlModifier,
                      fixture.pointOf(second, second->Start().date()));
    ASSERT_EQ(fixture.view.SelectedItems().size(), 2);
    QSignalSpy deletes(&fixture.store, &TSchedServer::OnItemDelete);
    // From here on first and second point to sessions that have left the store and must not be
    // dereferenced; other may still be used.
    QTest::keyClick(&fixture.view, Qt::Key_Delete);
    // The series goes at the first answer; its other selected occurrence is not asked about.
    EXPECT_EQ(messages.texts(), QStringList({"Delete all reccurences ?"}));
    EXPECT_EQ(deletes.count(), 3);
    EXPECT_EQ(fixture.store.Count(), 1);
    EXPECT_TRUE(fixture.store.Contains(other));
    EXPECT_TRUE(fixture.view.SelectedItems().isEmpty());
}

} // namespace

TEST(WeekView, DeletingTwoOccurrencesOfOneSeriesTouchesNoFreedSession)
{
    deleteTwoOccurrences<TSchedWeekView>();
}

TEST(MonthView, DeletingTwoOccurrencesOfOneSeriesTouchesNoFreedSession)
{
    deleteTwoOccurrences<TSchedMonthView>();
}

TEST(WeekView, EnterTypesASessionOverTheSelectedDays)
{
    struct Case
    {
        const char *name;
        Qt::Key closing;
        int sessions;
    };
    for (const Case &c : QList<Case>{{"Enter adds it", Qt::Key_Return, 1},
                                     {"Escape drops it", Qt::Key_Escape, 0}}) {
        ViewFixture<TSchedWeekView> week;
        // Two whole days are selected and no session, so Enter opens an editor for a new session
        // instead of one for an existing session.
        week.view.SetSelection(QDate(2024, 3, 14), QDate(2024, 3, 15));
        QTest::keyClick(&week.view, Qt::Key_Return);
        auto *editor = week.view.findChild<InplaceEditor *>();
        // The editor is used right below, so a missing one has to end the test here, which an
        // EXPECT would not do.
        ASSERT_TRUE(editor && editor->isVisible()) << c.name;
        QTest::keyClicks(editor, QStringLiteral("Camp"));
        QTest::keyClick(editor, c.closing);
        ASSERT_EQ(week.store.Count(), c.sessions) << c.name;
        // After Escape the store is empty, and first() on the empty list of that day would not be
        // valid.
        if (c.sessions == 0)
            continue;
        const TSchedItem *added = week.store.GetDayItems(QDate(2024, 3, 14)).first();
        EXPECT_EQ(added->Caption(), QStringLiteral("Camp"));
        EXPECT_EQ(added->Start(), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
        // The new session covers the selected days in full: its end is the midnight after the last
        // one, so the 14th to the 15th finish at 0:00 on the 16th.
        EXPECT_EQ(added->Finish(), QDateTime(QDate(2024, 3, 16), QTime(0, 0)));
    }
}

TEST(WeekView, MoreButtonsScrollTheLinesOfADay)
{
    ViewFixture<TSchedWeekView> week;
    week.view.resize(700, 300);
    QList<TSchedItem *> monday;
    for (int hour = 8; hour < 16; ++hour)
        monday << *week.store.AddItemRec(session(11, hour, 0, 30));
    // This is a reference to the view's own layout, so the offsets read below follow the clicks
    // without asking the view again.
    const WeekLayout &layout = week.view.Layout();
    ASSERT_TRUE(layout.hasMoreDown(0));
    QTest::mouseClick(&week.view, Qt::LeftButton, {}, layout.moreDownRect(0).center());
    EXPECT_EQ(layout.offset(0), 1);
    ASSERT_TRUE(layout.hasMoreUp(0));
    QTest::mouseClick(&week.view, Qt::LeftButton, {}, layout.moreUpRect(0).center());
    EXPECT_EQ(layout.offset(0), 0);
    // Ctrl+Down scrolls the selected day's lines too.
    week.view.SetSelection(QDate(2024, 3, 11), QDate(2024, 3, 11));
    QTest::keyClick(&week.view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(layout.offset(0), 1);
}

TEST(WeekView, KeysMoveTheSelectionAndScrollByWeeks)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // A plain key moves the anchor and the current day together; with Shift the anchor stays
        // on Wednesday and the selection grows from there.
        QDate anchor;
        QDate current;
        QDate weekStart;
    };
    const QDate wednesday(2024, 3, 13);
    // Right and Left go to the box beside, not to the next day: Wednesday the 13th goes 3 days on
    // to Saturday the 16th, which is still in the week, or 4 days back to Saturday the 9th, which
    // scrolls the view to the week of the 4th.
    const QList<Case> cases = {
        {Qt::Key_Right, {}, QDate(2024, 3, 16), QDate(2024, 3, 16), QDate(2024, 3, 11)},
        {Qt::Key_Left, {}, QDate(2024, 3, 9), QDate(2024, 3, 9), QDate(2024, 3, 4)},
        {Qt::Key_Down, Qt::ShiftModifier, wednesday, QDate(2024, 3, 14), QDate(2024, 3, 11)},
        {Qt::Key_PageDown, {}, QDate(2024, 3, 20), QDate(2024, 3, 20), QDate(2024, 3, 18)},
        {Qt::Key_End, Qt::ShiftModifier, wednesday, QDate(2024, 3, 17), QDate(2024, 3, 11)},
    };
    for (const Case &c : cases) {
        ViewFixture<TSchedWeekView> week;
        week.view.SetSelection(wednesday, wednesday);
        // Set up after the fixture has chosen its start date, so it counts just the week changes
        // that the key causes: none while the week stays, and a single one for a scroll.
        QSignalSpy weeks(&week.view, &TSchedWeekView::OnStartDateChange);
        QTest::keyClick(&week.view, c.key, c.mods);
        EXPECT_EQ(week.view.SelAnchor(), c.anchor) << c.key;
        EXPECT_EQ(week.view.SelCurrent(), c.current) << c.key;
        EXPECT_EQ(week.view.Layout().weekStart(), c.weekStart) << c.key;
        EXPECT_EQ(weeks.count(), c.weekStart == QDate(2024, 3, 11) ? 0 : 1) << c.key;
    }
}

TEST(WeekView, TabOpensTheNextSessionInPlace)
{
    ViewFixture<TSchedWeekView> week;
    TSchedItem *judo = *week.store.AddItemRec(session(15, 9, 0, 60));
    week.view.SetSelection(QDate(2024, 3, 13), QDate(2024, 3, 13));
    // With no session focused the search starts from the selected Wednesday. It passes the empty
    // Thursday, and the find on Friday takes the focus and the selection along before its editor
    // opens.
    QTest::keyClick(&week.view, Qt::Key_Tab);
    EXPECT_EQ(week.view.FocusedItem(), judo);
    EXPECT_EQ(week.view.SelCurrent(), QDate(2024, 3, 15));
    auto *editor = week.view.findChild<InplaceEditor *>();
    ASSERT_TRUE(editor && editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST(MonthView, PickingAMonthOnTheHeaderStartsAtItsFirst)
{
    ViewFixture<TSchedMonthView> month;
    const QRect header = month.view.Layout().headerCellRect(2);
    QTest::mouseClick(&month.view, Qt::LeftButton, {}, header.center());
    TSchedMonthSelector *selector = month.view.MonthSelector();
    ASSERT_NE(TSchedPopup::HostOf(selector), nullptr);
    EXPECT_EQ(selector->Month(), 3);
    // The row two below the middle is May.
    const int rowHeight = selector->height() / 7;
    // The selector shows seven rows with the current month in the middle one, index 3. March is at
    // 3 and April at 4, so May is at 5, and half a row more aims at its middle.
    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(10, 5 * rowHeight + rowHeight / 2));
    // Carries out deletions put off with deleteLater(), which would otherwise wait for an event
    // loop. The selector has to survive them and be back under the view, since it is used again
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(month.view.StartDate(), QDate(2024, 5, 1));
    // 1 May 2024 is a Wednesday, so the first row begins on the Monday before, 29 April.
    EXPECT_EQ(month.view.Layout().firstShown(), QDate(2024, 4, 29));
    EXPECT_EQ(selector->parentWidget(), &month.view);

    // Without the focus a header click only selects its day.
    month.view.clearFocus();
    QTest::mouseClick(&month.view, Qt::LeftButton, {}, header.center());
    EXPECT_EQ(TSchedPopup::HostOf(selector), nullptr);
}

TEST(MonthView, PageDownBeyondTheWeeksScrollsByWholeWeeks)
{
    ViewFixture<TSchedMonthView> month;
    month.view.SetSelection(QDate(2024, 3, 13), QDate(2024, 3, 13));
    QTest::keyClick(&month.view, Qt::Key_PageDown);
    // Page Down moves by the five weeks on show: 13 March plus 35 days is 17 April. Its week
    // begins on 15 April, and with that as the last of five rows the first is four weeks earlier,
    // on 18 March.
    EXPECT_EQ(month.view.SelCurrent(), QDate(2024, 4, 17));
    // The selected day's week becomes the last row.
    EXPECT_EQ(month.view.Layout().firstShown(), QDate(2024, 3, 18));
}

namespace {

QColor pixelAt(const QImage &image, const QPoint &point)
{
    return image.pixelColor(point);
}

// Counts exact matches only, so the blended edge pixels of a smoothed text do not count towards
// its colour.
int countPixels(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Paints through PaintDays() instead of grabbing the widget, because that call takes the printing
// flag. The image starts out white, so a pixel the view leaves alone can't be mistaken for a fill,
// and the painter is given the view's font since one on an image does not start with it.
template <typename View> QImage paintView(const View &view, bool printing)
{
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(view.font());
    view.PaintDays(painter, image.rect(), printing);
    return image;
}

// The three colours differ from each other and from black and white, so a pixel of one of them
// shows which setting it came from.
const QColor monthColour(250, 250, 190);
const QColor otherColour(200, 230, 250);
const QColor selectionColour(20, 40, 200);

// Gives the view the marker colours and selects 13 March. The colour for the other months is not
// among the view's own colours: it comes from the palette's Window role.
template <typename View> void colourView(ViewFixture<View> &fixture)
{
    TSchedWeekMonthColors colors = fixture.view.Colors();
    colors.WeekOrMonthColor = monthColour;
    colors.SelBackColor = selectionColour;
    colors.HideSelBackColor = selectionColour;
    // The selection must show without the focus too, and in the same colour: a test with two views
    // on screen can have the focus in just one of them.
    fixture.view.SetHideSelection(false);
    fixture.view.SetColors(colors);
    QPalette palette = fixture.view.palette();
    palette.setColor(QPalette::Window, otherColour);
    fixture.view.setPalette(palette);
    fixture.view.SetSelection(QDate(2024, 3, 13), QDate(2024, 3, 13));
}

} // namespace

TEST(MonthView, CellsAlternateInColourByMonth)
{
    ViewFixture<TSchedMonthView> month;
    colourView(month);
    month.view.SetStartDate(QDate(2024, 2, 26));
    const QImage image = paintView(month.view, false);
    const MonthLayout &layout = month.view.Layout();
    // Inside the cells, under their headers: 26 February and 1 March of the first row.
    const QPoint february = layout.cellRect(0, 0).center();
    // The row runs from Monday 26 February to Thursday the 29th, 2024 being a leap year, so 1
    // March is in column 4. Cell (2, 0), tested below, is 11 March.
    const QPoint march = layout.cellRect(0, 4).center();
    EXPECT_EQ(pixelAt(image, february), otherColour);
    EXPECT_EQ(pixelAt(image, march), monthColour);
    EXPECT_EQ(pixelAt(image, layout.cellRect(2, 0).center()), monthColour);
}

TEST(MonthView, SessionLinesLeaveTheCellsLeftBorder)
{
    ViewFixture<TSchedMonthView> month;
    // A single session, a selected one and a bar from Wednesday, each in a cell with a left
    // border.
    TSchedItem *selected = *month.store.AddItemRec(session(14, 10, 0, 60));
    *month.store.AddItemRec(session(13, 9, 0, 60));
    *month.store.AddItemRec(session(13, 12, 0, 2 * 24 * 60, QStringLiteral("Camp")));
    const MonthLayout &layout = month.view.Layout();
    ASSERT_EQ(layout.entries().size(), 3);
    for (const bool printing : {false, true}) {
        QImage image(month.view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The painting function is called directly with a state made here, so that a session can
        // count as selected and the view as focused without clicks, on screen and on paper alike.
        DaysPaintState state{month.view.Colors(), month.view.palette(), month.view.font()};
        state.focused = true;
        state.selectedItems.insert(selected);
        state.printing = printing;
        paintDaysView(painter, QPoint(0, 0), layout, state);
        painter.end();
        const QColor border =
            printing ? QColor(Qt::black) : month.view.palette().color(QPalette::Dark);
        for (int entry = 0; entry < layout.entries().size(); ++entry) {
            const QRect line = layout.lineRect(entry);
            ASSERT_FALSE(line.isEmpty());
            // The leftmost pixel column of a line's rectangle belongs to the cell's border, so
            // neither a session's fill nor its selection may cover it. QRect::bottom() is the last
            // row inside, hence <=: a line at top 20 with height 18 runs from 20 to 37.
            for (int y = line.top(); y <= line.bottom(); ++y)
                EXPECT_EQ(image.pixel(line.left(), y), border.rgb())
                    << "entry " << entry << " row " << y << (printing ? " on paper" : "");
        }
    }
}

TEST(WeekView, PrintingDrawsNoFillsNorSelection)
{
    ViewFixture<TSchedWeekView> week;
    colourView(week);
    *week.store.AddItemRec(session(13, 9, 0, 60));
    ViewFixture<TSchedMonthView> month;
    colourView(month);
    *month.store.AddItemRec(session(13, 9, 0, 60));
    for (const bool printing : {false, true}) {
        for (const QImage &image :
             {paintView(week.view, printing), paintView(month.view, printing)}) {
            const int fills = countPixels(image, monthColour) + countPixels(image, otherColour);
            const int selection = countPixels(image, selectionColour);
            if (printing) {
                EXPECT_EQ(fills + selection, 0);
                // Without this a page on which nothing at all was drawn would pass as well.
                EXPECT_GT(countPixels(image, Qt::black), 0) << "lines and texts";
            } else {
                EXPECT_GT(fills, 0);
                EXPECT_GT(selection, 0);
            }
        }
    }
}

namespace {

// Presses at one point, moves in two steps and lets go at the other. The moves are built by hand
// so that they carry the left button as held: in a move event button() is NoButton, while
// buttons() tells what is down. The first step goes one pixel from the press, the second straight
// to the target.
template <typename View> void dragWithMouse(View &view, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    for (const QPoint &point : {from + QPoint(0, 1), to}) {
        QMouseEvent event(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&view, &event);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
}

} // namespace

TEST(WeekView, DraggingMovesAndStretchesByDays)
{
    ViewFixture<TSchedWeekView> week;
    TSchedItem *judo = *week.store.AddItemRec(session(11, 9, 0, 60));
    TSchedItemRec rec = session(14, 10, 0, 0, QStringLiteral("Camp"));
    rec.Finish = at(15, 12);
    TSchedItem *camp = *week.store.AddItemRec(rec);
    // The layout changes with each drag, so the camp's bar below is looked up after the judo
    // session has moved, not together with its line.
    const WeekLayout &layout = week.view.Layout();
    // The session's line is taken at its left edge and let go on Wednesday: same time, two days
    // later.
    const QRect line = layout.lineRect(layout.entryOf(judo), 0);
    dragWithMouse(week.view, QPoint(line.left() + 5, line.center().y()),
                  layout.boxRect(2).center());
    EXPECT_EQ(judo->Start(), at(13, 9));
    EXPECT_EQ(judo->Finish(), at(13, 10));
    // The camp's right end, on its last day, stretched to Saturday: it ends there at the hour
    // it starts.
    const QRect bar = layout.barRect(layout.entryOf(camp), 4);
    dragWithMouse(week.view, QPoint(bar.right() - 1, bar.center().y()), layout.boxRect(5).center());
    EXPECT_EQ(camp->Start(), at(14, 10));
    // The old finishing hour is not kept: noon on Friday stretched by a day would be noon on
    // Saturday, but the result is 10:00, the hour of the start.
    EXPECT_EQ(camp->Finish(), at(16, 10));
}

TEST(MonthView, DraggingMovesAndStretchesByDays)
{
    ViewFixture<TSchedMonthView> month;
    TSchedItem *judo = *month.store.AddItemRec(session(11, 9, 0, 60));
    TSchedItemRec rec = session(14, 10, 0, 0, QStringLiteral("Camp"));
    rec.Finish = at(15, 12);
    TSchedItem *camp = *month.store.AddItemRec(rec);
    const MonthLayout &layout = month.view.Layout();
    const QRect line = layout.lineRect(layout.entryOf(judo));
    // Row 1, column 2 is Wednesday of the second week: 11 March plus 7 plus 2 days is the 20th,
    // and the hour stays 9:00.
    dragWithMouse(month.view, QPoint(line.left() + 5, line.center().y()),
                  layout.cellRect(1, 2).center());
    EXPECT_EQ(judo->Start(), at(20, 9));
    const QRect bar = layout.lineRect(layout.entryOf(camp));
    // The camp lies within one week row, so its single rectangle also holds its right end. Column
    // 6 is Sunday the 17th, which becomes the new last day.
    dragWithMouse(month.view, QPoint(bar.right() - 2, bar.center().y()),
                  layout.cellRect(0, 6).center());
    EXPECT_EQ(camp->Start(), at(14, 10));
    EXPECT_EQ(camp->Finish(), at(17, 10));
}

namespace {

// Asks the view for a hint at a point and returns the text shown, or a null string when no tooltip
// is visible. The tooltip is shared by the whole application, so one left over from an earlier
// request could be read as the answer; tests hide it when they are done, and a place without a
// hint is best asked about first.
template <typename View> QString hintAt(View &view, const QPoint &point)
{
    QHelpEvent help(QEvent::ToolTip, point, view.mapToGlobal(point));
    QApplication::sendEvent(&view, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST(WeekView, HintsNameTheDayAndWhatDoesNotFit)
{
    ViewFixture<TSchedWeekView> week;
    const QString longCaption = QStringLiteral("Junior judo grading with the regional coach, "
                                               "belts and certificates for every child");
    TSchedItem *grading = *week.store.AddItemRec(session(13, 9, 0, 90, longCaption));
    TSchedItem *judo = *week.store.AddItemRec(session(13, 11, 0, 60));
    const WeekLayout &layout = week.view.Layout();
    // A session that fits its line needs no hint.
    EXPECT_EQ(hintAt(week.view, week.pointOf(judo, QDate(2024, 3, 13))), QString());
    EXPECT_EQ(hintAt(week.view, layout.headerRect(2).center()),
              QStringLiteral("Wednesday, 13 March 2024"));
    // The hint is broken into lines no wider than HintMaxWidth; 0 keeps one line.
    const QString wrapped = hintAt(week.view, week.pointOf(grading, QDate(2024, 3, 13)));
    const QFontMetrics metrics(week.view.font());
    // More than one break means at least three lines.
    EXPECT_GT(wrapped.count(u'\n'), 1);
    for (const QString &line : wrapped.split(u'\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), 200) << line.toStdString();
    // Each break stands in place of a space, so putting the spaces back must give the whole text,
    // with the time in front: 90 minutes from 9:00 make 9:00 - 10:30.
    EXPECT_EQ(QString(wrapped).replace(u'\n', u' '), QStringLiteral("9:00 - 10:30 ") + longCaption);
    week.view.SetHintMaxWidth(0);
    EXPECT_EQ(hintAt(week.view, week.pointOf(grading, QDate(2024, 3, 13))),
              QStringLiteral("9:00 - 10:30 ") + longCaption);
    QToolTip::hideText();
}

TEST(MonthView, TheOwnerMayHideSessions)
{
    ViewFixture<TSchedMonthView> month;
    *month.store.AddItemRec(session(13, 9, 0, 60));
    TSchedItem *karate = *month.store.AddItemRec(session(13, 11, 0, 60, QStringLiteral("Karate")));
    // The answer true keeps a session. Setting the function has to rebuild the layout by itself,
    // since the entries are read right after it.
    month.view.SetOnCanShow([](TSchedItem *item) { return item->Caption() != u"Judo"; });
    ASSERT_EQ(month.view.Layout().entries().size(), 1);
    EXPECT_EQ(month.view.Layout().entries().first().item, karate);
}

TEST(WeekView, OptionsDecideWhatTheViewDoes)
{
    struct Case
    {
        const char *name;
        TSchedOptions options;
        QDate selectedAfterScroll;
        bool f2Edits;
    };
    // The start moves from the week of the 11th to that of the 18th. With the defaults the
    // selection goes along by 7 days, from the 13th to the 20th; with the second set it stays on
    // the 13th, now out of view.
    const QList<Case> cases = {
        {"the defaults", defaultSchedOptions, QDate(2024, 3, 20), true},
        {"no moving selection, no F2", soInstantEdit | soShowLongAptTime, QDate(2024, 3, 13),
         false},
    };
    for (const Case &c : cases) {
        ViewFixture<TSchedWeekView> week;
        week.view.SetOptions(c.options);
        TSchedItem *judo = *week.store.AddItemRec(session(20, 9, 0, 60));
        week.view.SetSelection(QDate(2024, 3, 13), QDate(2024, 3, 13));
        week.view.SetStartDate(QDate(2024, 3, 18));
        EXPECT_EQ(week.view.SelCurrent(), c.selectedAfterScroll) << c.name;
        week.view.SelectItem(judo, true);
        QTest::keyClick(&week.view, Qt::Key_F2);
        auto *editor = week.view.findChild<InplaceEditor *>();
        // The editor may be missing altogether or exist but be hidden, and both count as not
        // editing.
        EXPECT_EQ(editor && editor->isVisible(), c.f2Edits) << c.name;
    }
}

// The buttons sit beside the lines' texts, not over them.
TEST(MonthView, AMoreButtonScrollsTheLinesOfItsWeekRow)
{
    ViewFixture<TSchedMonthView> month;
    month.view.resize(700, 400);
    for (int hour = 8; hour < 16; ++hour)
        *month.store.AddItemRec(
            session(13, hour, 0, 30, QStringLiteral("Advanced Brazilian Jiu-Jitsu")));
    const MonthLayout &layout = month.view.Layout();
    ASSERT_TRUE(layout.hasMoreDown(0, 2));
    // Renders the view afresh into a recorder and returns the texts whose boxes touch the given
    // button. An empty list means that the button covers none, so it has to be asked again after
    // each scroll.
    const auto textsUnder = [&month](const QRect &button) {
        TextRecorder screen(month.view.size());
        month.view.render(&screen);
        QStringList covered;
        for (const TextRecorder::Text &text : screen.texts())
            if (text.box.intersects(button))
                covered << text.text;
        return covered;
    };
    EXPECT_EQ(textsUnder(layout.moreDownRect(0, 2)), QStringList());
    QTest::mouseClick(&month.view, Qt::LeftButton, {}, layout.moreDownRect(0, 2).center());
    // The offset belongs to the week row, while the button is found by row and column: a click in
    // Wednesday's cell scrolls row 0.
    EXPECT_EQ(layout.rowOffset(0), 1);
    ASSERT_TRUE(layout.hasMoreUp(0, 2));
    // One line down, there are lines hidden on both sides, so both buttons show and both are
    // checked.
    EXPECT_EQ(textsUnder(layout.moreUpRect(0, 2)), QStringList());
    EXPECT_EQ(textsUnder(layout.moreDownRect(0, 2)), QStringList());
    QTest::mouseClick(&month.view, Qt::LeftButton, {}, layout.moreUpRect(0, 2).center());
    EXPECT_EQ(layout.rowOffset(0), 0);
}

namespace {

// The point of a day's more-down button and the lines the view scrolled off that day.
QPoint moreDownOf(const TSchedWeekView &view) { return view.Layout().moreDownRect(0).center(); }
// These overloads let the templates below treat both views alike. The week layout is asked by day
// index and the month layout by row and column, and the zeros mean Monday 11 March in both.
QPoint moreDownOf(const TSchedMonthView &view) { return view.Layout().moreDownRect(0, 0).center(); }
int offsetOf(const TSchedWeekView &view) { return view.Layout().offset(0); }
int offsetOf(const TSchedMonthView &view) { return view.Layout().rowOffset(0); }

template <typename View> void ownerTakesMoreClicks()
{
    ViewFixture<View> fixture;
    fixture.view.resize(700, 300);
    for (int hour = 8; hour < 20; ++hour)
        *fixture.store.AddItemRec(session(11, hour, 0, 30));
    QList<QDate> clicked;
    bool take = true;
    // The function's result tells whether the owner has dealt with the click. It reads take by
    // reference, so the loop below changes the answer without setting the function again.
    fixture.view.SetOnMoreClick([&](const QDate &day, bool up, bool byMouse) {
        EXPECT_FALSE(up);
        EXPECT_TRUE(byMouse);
        clicked << day;
        return take;
    });
    // Taken by the owner, the click scrolls nothing; left to the view, it scrolls a line.
    for (const bool taken : {true, false}) {
        take = taken;
        const int before = offsetOf(fixture.view);
        QTest::mouseClick(&fixture.view, Qt::LeftButton, {}, moreDownOf(fixture.view));
        EXPECT_EQ(offsetOf(fixture.view), before + (taken ? 0 : 1));
    }
    // The owner is asked both times, also when it leaves the click to the view.
    EXPECT_EQ(clicked, QList<QDate>({QDate(2024, 3, 11), QDate(2024, 3, 11)}));
}

template <typename View> void ownerVetoesChanges()
{
    ViewFixture<View> fixture;
    TSchedItem *judo = *fixture.store.AddItemRec(session(13, 9, 0, 60));
    QSignalSpy edits(&fixture.view, &View::OnEditItem);
    // The spy is never cleared, so the order of the two passes counts: the refused double click
    // leaves 0 signals, and the allowed one brings the total to 1.
    for (const bool allowed : {false, true}) {
        fixture.view.SetOnCanItemChange([&](TSchedItem *item) {
            EXPECT_EQ(item, judo);
            return allowed;
        });
        QTest::mouseDClick(&fixture.view, Qt::LeftButton, {},
                           fixture.pointOf(judo, QDate(2024, 3, 13)));
        EXPECT_EQ(edits.count(), allowed ? 1 : 0);
    }
}

// The owner draws around the whole view and each part; a part it draws itself is not drawn
// by the view.
template <typename View> void ownerDrawsAroundParts(int dayPart, int days, int lines)
{
    ViewFixture<View> fixture;
    *fixture.store.AddItemRec(session(13, 9, 0, 60));
    QList<DrawStage> view;
    QMap<int, int> before;
    QMap<int, int> after;
    QRect ownDay;
    fixture.view.SetOnCustomDraw(
        [&](QPainter &, const QRect &, DrawStage stage, bool &) { view << stage; });
    fixture.view.SetOnCustomDrawItem(
        [&](QPainter &, const DaysPart &part, DrawStage stage, bool &drawDefault) {
            (stage == DrawStage::Before ? before : after)[part.part]++;
            // The owner claims Tuesday the 12th but paints nothing there, so that its place shows
            // whether the view still filled it.
            if (part.part == dayPart && part.date == QDate(2024, 3, 12)) {
                ownDay = part.rect;
                drawDefault = false;
            }
        });
    const QImage image = fixture.view.grab().toImage();
    EXPECT_EQ(view, QList<DrawStage>({DrawStage::Before, DrawStage::After}));
    // The counts are compared part by part: what is announced before drawing is announced after it
    // too, even the day the owner took over.
    EXPECT_EQ(before, after);
    EXPECT_EQ(before.value(dayPart), days);
    EXPECT_EQ(before.value(8), lines); // the session's line
    ASSERT_FALSE(ownDay.isEmpty());
    const QColor dayColor = fixture.view.Colors().WeekOrMonthColor;
    EXPECT_NE(image.pixelColor(ownDay.center()), dayColor);
    // One width to the right is the neighbouring day, Friday in the week view and Wednesday in the
    // month view, which the view fills as usual.
    EXPECT_EQ(image.pixelColor(ownDay.center() + QPoint(ownDay.width(), 0)), dayColor);
}

template <typename View> void ctrlShowsTheCopyCursor()
{
    ViewFixture<View> fixture;
    TSchedItem *judo = *fixture.store.AddItemRec(session(13, 9, 0, 60));
    // A single day's session is taken at its line's left edge.
    const QPoint centre = fixture.pointOf(judo, QDate(2024, 3, 13));
    QPoint from = centre;
    // Walks left from the middle of the line, a pixel at a time, while the next pixel still hits
    // the session and no child widget lies there. It ends on the session's leftmost such pixel,
    // and the 5 added below put the press just inside the edge: an edge at 201 gives 206.
    while (fixture.view.childAt(from - QPoint(1, 0)) == nullptr &&
           fixture.view.Layout().hitTest(from - QPoint(1, 0)).item == judo)
        from -= QPoint(1, 0);
    from += QPoint(5, 0);
    QTest::mousePress(&fixture.view, Qt::LeftButton, {}, from);
    // Two short moves within the same day are enough to start the drag without taking the session
    // elsewhere.
    for (const QPoint &point : {from + QPoint(0, 1), from + QPoint(0, 2)}) {
        QMouseEvent event(QEvent::MouseMove, point, fixture.view.mapToGlobal(point),
                          Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&fixture.view, &event);
    }
    // The cursor has to change on the key alone, with no further mouse move, and change back when
    // the key is let go.
    QTest::keyPress(&fixture.view, Qt::Key_Control);
    EXPECT_EQ(fixture.view.cursor().shape(), Qt::DragCopyCursor);
    QTest::keyRelease(&fixture.view, Qt::Key_Control);
    EXPECT_EQ(fixture.view.cursor().shape(), Qt::SizeAllCursor);
    QTest::keyClick(&fixture.view, Qt::Key_Escape);
    EXPECT_EQ(judo->Start(), at(13, 9));
}

} // namespace

TEST(WeekMonthViews, TheOwnerMayTakeAMoreClick)
{
    ownerTakesMoreClicks<TSchedWeekView>();
    ownerTakesMoreClicks<TSchedMonthView>();
}

TEST(WeekMonthViews, TheOwnerMayVetoAChangeOfTheFocusedSession)
{
    ownerVetoesChanges<TSchedWeekView>();
    ownerVetoesChanges<TSchedMonthView>();
}

TEST(WeekMonthViews, TheOwnerDrawsAroundTheViewAndEachPart)
{
    ownerDrawsAroundParts<TSchedWeekView>(wpDayBox, 7, 0);
    // The month view draws five rows of seven cells, 35 in all.
    ownerDrawsAroundParts<TSchedMonthView>(mpDayCell, 35, 1);
}

TEST(WeekMonthViews, CtrlHeldWhileMovingShowsTheCopyCursor)
{
    ctrlShowsTheCopyCursor<TSchedWeekView>();
    ctrlShowsTheCopyCursor<TSchedMonthView>();
}

TEST(WeekMonthViews, TheOwnersFormatsWriteDatesAndTimes)
{
    struct Case
    {
        TSchedDateTimeFormat formats;
        // Both views get this width, but a week box has half of it and a month cell about a
        // seventh: 700 leaves 350 and 100, while 200 leaves 100 and less than 30.
        int width;
        QString weekHeader;  // Wednesday 13 March 2024
        QString monthFirst;  // the month view's first cell, 11 March 2024
        QString hint;        // over a date header
        QString timeAtNine;  // a session's start
    };
    const auto formats = [](QString longDate, QString shortDate, QString intermediate,
                            QString time) {
        TSchedDateTimeFormat format;
        format.LongDateFmt = longDate;
        format.ShortDateFmt = shortDate;
        format.IntermediateDateFmt = intermediate;
        format.TimeFmt = time;
        return format;
    };
    // Shows which format feeds which text. The long one writes the wide week header and the hint,
    // the intermediate one the first month cell at 700. At 200 both headers take the short one,
    // 13/3 and 11/3, even though an intermediate format is set, and the hint stays long.
    const Case cases[] = {
        {{}, 700, "Wednesday, March 13", "March 11", "Wednesday, 13 March 2024", "9:00"},
        {formats("d.M.yyyy", "", "", "HH.mm"), 700, "13.3.2024", "March 11", "13.3.2024",
         "09.00"},
        {formats("", "d/M", "d MMMM", ""), 200, "13/3", "11/3", "Wednesday, 13 March 2024",
         "9:00"},
        {formats("", "", "d MMMM", ""), 700, "Wednesday, March 13", "11 March",
         "Wednesday, 13 March 2024", "9:00"},
    };
    for (const Case &c : cases) {
        ViewFixture<TSchedWeekView> week;
        ViewFixture<TSchedMonthView> month;
        week.view.resize(c.width, 600);
        month.view.resize(c.width, 600);
        week.view.SetDateTimeFormat(c.formats);
        month.view.SetDateTimeFormat(c.formats);
        EXPECT_EQ(schedDateText(QDate(2024, 3, 13), week.view.Layout().headerFormat()),
                  c.weekHeader);
        EXPECT_EQ(month.view.Layout().cellHeaderText(0, 0), c.monthFirst);
        EXPECT_EQ(hintAt(week.view, week.view.Layout().headerRect(2).center()), c.hint);
        EXPECT_EQ(week.view.Layout().formats().Time(QTime(9, 0)), c.timeAtNine);
        QToolTip::hideText();
    }
}
