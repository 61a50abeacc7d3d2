/*
 * Drives the scheduler from the outside: once as a separate process, once through its start steps,
 * and otherwise through a control panel built directly on a test database. Messages are recorded
 * and questions answered from a prepared list, and the clock is fixed where reminders matter, so
 * no test waits for a person or for real time. Printing goes to PDF files in the "printouts"
 * folder under the current directory, which the tests read back. Windows are deleted through
 * posted events, so tests that close one flush those events themselves.
 */
#include "SchedFixtures.h"
#include "SchedulerFixture.h"
#include "frame/ui/ClosingQuestion.h"
#include "frame/ui/ProgramStart.h"
#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "scheduler/core/TdmScheduler.h"
#include "scheduler/ui/QtReminderSound.h"
#include "scheduler/ui/SchedulePage.h"
#include "scheduler/ui/SchedulerStart.h"
#include "scheduler/ui/SchedulerViews.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedPrint.h"
#include "scheduler/ui/TSchedWeekView.h"
#include "scheduler/ui/TfrmControlPanel.h"
#include "scheduler/ui/TfrmSnoozeReminder.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/PdfTools.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// Stands in for the reminder sound as long as it lives. It registers itself in a single global
// place and its destructor clears that place, so keep one at a time and declare it before whatever
// may raise a reminder.
struct SilentSound : ReminderSound
{
    SilentSound() { setReminderSound(this); }
    ~SilentSound() override { setReminderSound(nullptr); }
    bool play(const QString &) override { return true; }
    void beep() override {}
};

// Reminder windows are found among the application's top-level widgets, since nothing hands them
// to the test. Hidden ones are skipped because a closed window can stay in that list until its
// deferred deletion runs.
QList<TfrmSnoozeReminder *> reminderWindows()
{
    QList<TfrmSnoozeReminder *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<TfrmSnoozeReminder *>(widget);
            window && window->isVisible())
            windows << window;
    return windows;
}

} // namespace

TEST(SchedulerProgram, WithoutPrintersTheProgramSaysSoAndEnds)
{
    tolvane::test::TempInstallation installation;
    const tolvane::test::ProgramRun run =
        tolvane::test::runWithoutPrinters(installation, QStringLiteral("diarmo"));
    // The exit status and code mean something only once the process has ended, so the test stops
    // here otherwise.
    ASSERT_TRUE(run.finished);
    // The program must end by itself, not crash, and still report failure through its exit code.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(
        run.messages,
        QStringLiteral("Unable to continue because there are no printers installed [KVD:L0750]"));
}

TEST(SchedulerProgram, StartingAndQuittingLeavesTheSessionsAsTheyWere)
{
    SchedulerFixture f;
    // The reminder is set 15 minutes ahead, at 17:45, which has already passed at the fixed time
    // of 17:50 below. So the rows are compared with a reminder due as well.
    f.db.exec("INSERT INTO sched (Start, Finish, Caption, AlarmEnabled, AlarmAdvance) "
              "VALUES ('2024-03-10 18:00:00.000', '2024-03-10 19:00:00.000', 'Judo', 1, 15)");
    f.db.exec("INSERT INTO events (ScheduleID, ScheduleDT, ResourceID, InstructorID) "
              "VALUES (1, '2024-03-10 18:00:00.000', 1, 7)");
    // Rows the program cannot show or would show otherwise: loading writes none of them.
    for (const auto &[start, finish] : QList<std::pair<QVariant, QVariant>>{
             {"2024-03-11 18:00:00.000", QVariant()},
             {QVariant(), "2024-03-11 19:00:00.000"},
             {QVariant(), QVariant()},
             {"2024-03-12 19:00:00.000", "2024-03-12 18:00:00.000"},
             {"9999-12-31 00:00:00.000", "2024-03-12 18:00:00.000"}})
        f.db.exec("INSERT INTO sched (Start, Finish, Caption) VALUES (?, ?, 'Odd')",
                  {start, finish});
    // Taken after the last insert and before the program starts, so any later difference comes
    // from the program.
    const QStringList before = f.allSessionRows();
    // QFile::copy does not overwrite, so a file of that name already in the current folder stays
    // as it is.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/progconf.db"),
                QDir::current().filePath(QStringLiteral("progconf.db")));
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    const clock::ScopedFixed now(at(10, 17, 50));
    // The answers are used up in order by the closing questions: No for the first, Yes for the
    // second. The notice about the sessions takes none.
    ScopedRecordingMessages messages({Answer::No, Answer::Yes});
    SilentSound sound;
    {
        // The inner block destroys the program before the rows are compared, so anything written
        // while shutting down would show up too.
        ProgramStart program(programs::scheduler(),
                             [] { return std::make_unique<SqliteTableEngine>(); });
        ASSERT_TRUE(program.start(schedulerStartSteps()));
        auto *window = qobject_cast<TfrmControlPanel *>(program.mainWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane Scheduler"));
        EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsMain"));
        window->btnClassEditClick();
        EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsSchedule"));
        window->show();
        // Closing asks; No keeps the program open.
        window->findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
        EXPECT_TRUE(window->isVisible());
        // close() asks the same question again, now gets Yes, and returns true because the window
        // accepted it.
        EXPECT_TRUE(window->close());
    }
    // The three sessions counted are the rows that lack a start, a finish or both. The two rows
    // whose finish lies before their start have both times and are not counted.
    EXPECT_EQ(messages.texts(),
              (QStringList{"3 sessions could not be shown because their start or finish times "
                           "are missing or unreadable.",
                           "Close RO Zavudiduv?", "Close RO Zavudiduv?"}));
    EXPECT_EQ(f.allSessionRows(), before);
}

// The order of construction matters: the base creates the tables, then come the printer setting,
// the data module and last the window, which is given `dm`. Keep `dm` declared above `window`, so
// that the window is also destroyed first. The window is not shown here; tests that check
// visibility call show() themselves.
struct WindowFixture : SchedulerFixture
{
    WindowFixture() : window(dm, {QStringLiteral("PDF")}, QString()) {}

    ScopedEnvironment printers{"TOLVANE_PRINTERS", QByteArray("PDF")};
    TdmScheduler dm;
    TfrmControlPanel window;
    SchedulerViews *views() { return window.schedulePage()->views(); }
};

TEST(SchedulerProgram, TheViewTabsChooseTheViewModes)
{
    // Both the mapping and the captions are checked, because a tab moved without its mapping would
    // open the wrong view.
    EXPECT_EQ(viewModeOfTab(0), vmDay);
    EXPECT_EQ(viewModeOfTab(1), vmWeek);
    EXPECT_EQ(viewModeOfTab(2), vmMonth);
    WindowFixture f;
    QTabBar *tabs = f.window.schedulePage()->viewTabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Day View"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Week View"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Month View"));
    EXPECT_EQ(f.views()->ViewMode(), vmDay);
}

TEST(SchedulerProgram, EachViewModePrintsItsOwnJob)
{
    WindowFixture f;
    TSchedDayView *day = f.views()->DayView();
    // With several days on show, the day job takes the first of them.
    day->SetDays({QDate(2024, 3, 11), QDate(2024, 3, 12), QDate(2024, 3, 13)});
    EXPECT_EQ(f.views()->SelectPrintJob(),
              (SchedPrintRequest{SchedPrintForm::Day, QDate(2024, 3, 11)}));
    // Every day is a working day at the centre: its work week is the whole week, which the
    // week view shows and prints.
    f.views()->SetFirstDayOfWeek(dwMonday);
    f.views()->SetViewMode(vmWorkWeek);
    EXPECT_EQ(f.views()->ViewMode(), vmWeek);
    EXPECT_EQ(f.views()->SelectPrintJob(),
              (SchedPrintRequest{SchedPrintForm::Week, QDate(2024, 3, 11)}));

    TSchedItem *judo = *f.dm.SchedServer1().AddItemRec(session(20, 18, 0, 60));
    // A session given to the function wins over the date shown, and its own day, 20 March, goes
    // into the request without being moved back to the start of its week.
    EXPECT_EQ(weekPrintJob(judo, QDate(2024, 3, 4)),
              (SchedPrintRequest{SchedPrintForm::Week, QDate(2024, 3, 20)}));
    EXPECT_EQ(weekPrintJob(nullptr, QDate(2024, 3, 4)),
              (SchedPrintRequest{SchedPrintForm::Week, QDate(2024, 3, 4)}));
    // A month job is moved to the first of its month: the session on 20 March gives 1 March
    // although May is on show, and without a session 9 May gives 1 May.
    EXPECT_EQ(monthPrintJob(judo, QDate(2024, 5, 9)),
              (SchedPrintRequest{SchedPrintForm::Month, QDate(2024, 3, 1)}));
    EXPECT_EQ(monthPrintJob(nullptr, QDate(2024, 5, 9)),
              (SchedPrintRequest{SchedPrintForm::Month, QDate(2024, 5, 1)}));
}

TEST(SchedulerProgram, PrintingWritesThePageAndOnlyOnePreviewIsOpenAtATime)
{
    WindowFixture f;
    ScopedRecordingMessages messages;
    f.views()->DayView()->SetDays({QDate(2024, 3, 11)});
    f.window.tbPrintClick();
    const QStringList printed = QDir(QStringLiteral("printouts")).entryList({"*.pdf"});
    // Exactly one file is expected, so the folder must hold no PDF from before this test.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(tolvane::test::pdfText("printouts/" + printed.first())
                    .contains(QStringLiteral("Tolvane Scheduler")));
    EXPECT_TRUE(messages.texts().isEmpty());

    f.window.tbPrintPreviewClick();
    // A QPointer turns null when its window is deleted, so it cannot be left pointing at a dead
    // preview.
    QPointer<TPreviewForm> first = f.window.preview();
    ASSERT_FALSE(first.isNull());
    f.window.tbPrintPreviewClick();
    EXPECT_EQ(f.window.preview(), first);
    first->close();
    // Closing only posts the deletion, and no event loop runs in a test. Without this flush the
    // old preview would still be there at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window.preview(), nullptr);
    f.window.tbPrintPreviewClick();
    EXPECT_NE(f.window.preview(), nullptr);
    f.window.preview()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// The text of the newest printout, which must be a single page.
QString newestPrintout()
{
    // QDir::Time sorts by modification time with the newest first, so this is the page just
    // printed even when a test prints several.
    const QStringList printed =
        QDir(QStringLiteral("printouts")).entryList({"*.pdf"}, QDir::Files, QDir::Time);
    // The empty text makes the caller's contains() checks fail, which reports the missing page
    // there.
    if (printed.isEmpty())
        return {};
    const QString file = QStringLiteral("printouts/") + printed.first();
    // Needs the pdfinfo tool on the machine. The line break in the pattern keeps 10 or 11 pages
    // from passing as 1. EXPECT is used because ASSERT cannot return from a function that yields a
    // value.
    EXPECT_TRUE(tolvane::test::runTool(QStringLiteral("pdfinfo"), {file})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // simplified() turns runs of spaces and line breaks into single spaces, so a phrase is found
    // however the page lays it out.
    return tolvane::test::pdfText(file).simplified();
}

} // namespace

TEST(SchedulerProgram, PrintedPagesShowTheDayTheWeekAndTheMonth)
{
    WindowFixture f;
    ScopedRecordingMessages messages;
    const QDate monday(2009, 3, 2);
    // An evening class: the printed day runs to the end of the working day.
    TSchedItemRec karate;
    karate.Start = QDateTime(monday, QTime(19, 30));
    karate.Finish = QDateTime(monday, QTime(20, 30));
    karate.Caption = QStringLiteral("Evening karate");
    *f.dm.SchedServer1().AddItemRec(karate);
    f.views()->DayView()->SetDays({monday});
    f.window.tbPrintClick();
    const QString day = newestPrintout();
    for (const QString &text : {QStringLiteral("Tolvane Scheduler"),
                                QStringLiteral("Monday, March 2, 2009"),
                                QStringLiteral("Evening karate"), TSchedPrint::LoginName(),
                                formatDate(clock::today())})
        EXPECT_TRUE(day.contains(text)) << text.toStdString() << " in " << day.toStdString();
    // The bracketed mark must not reach the page as plain text.
    EXPECT_FALSE(day.contains(QStringLiteral("[Date]")));

    f.window.schedulePage()->TabControlChange(1);
    ASSERT_EQ(f.views()->ViewMode(), vmWeek);
    TSchedWeekView *week = f.views()->WeekView();
    week->SetFirstDayOfWeek(dwMonday);
    // The week from Monday 2 March ends on Sunday 8 March, the two dates looked for in the printed
    // text.
    week->SetStartDate(monday);
    f.window.tbPrintClick();
    const QString weekText = newestPrintout();
    EXPECT_TRUE(weekText.contains(QStringLiteral("March 2 -"))) << weekText.toStdString();
    EXPECT_TRUE(weekText.contains(QStringLiteral("March 8")));
    EXPECT_TRUE(weekText.contains(QStringLiteral("Evening karate")));

    f.window.schedulePage()->TabControlChange(2);
    TSchedMonthView *month = f.views()->MonthView();
    ASSERT_EQ(f.views()->ViewMode(), vmMonth);
    month->SetStartDate(monday);
    f.window.tbPrintClick();
    const QString monthText = newestPrintout();
    for (const QString &text : {QStringLiteral("March"), QStringLiteral("April 2009"),
                                QStringLiteral("16"), QStringLiteral("23")})
        EXPECT_TRUE(monthText.contains(text)) << text.toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(SchedulerProgram, TwoRemindersDueInOneMinuteOpenTwoWindows)
{
    WindowFixture f;
    SilentSound sound;
    // One minute before the reminders are due: the sessions start at 18:00 and, with the record's
    // default of 15 minutes, are announced at 17:45.
    clock::ScopedFixed now(at(10, 17, 44));
    *f.dm.SchedServer1().AddItemRec(session(10, 18, 0, 60, QStringLiteral("Judo")));
    *f.dm.SchedServer1().AddItemRec(session(10, 18, 0, 60, QStringLiteral("Yoga")));
    f.dm.SchedServer1().CheckAlarms();
    EXPECT_TRUE(reminderWindows().isEmpty());
    clock::setFixed(at(10, 17, 45));
    f.dm.SchedServer1().CheckAlarms();
    QStringList captions;
    // The list is a copy made before the loop, so closing windows inside it does not disturb the
    // iteration.
    for (TfrmSnoozeReminder *window : reminderWindows()) {
        captions << window->item()->Caption();
        window->close();
    }
    // The order of top-level widgets is not fixed, so the captions are sorted before comparing.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Judo", "Yoga"}));
    // Deletes the closed windows while the fixture, whose server holds their sessions, is still
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SchedulerProgram, ATableThatCannotBeOpenedEndsTheProgram)
{
    // Only two tables are created, so opening the others fails. The usual window fixture would
    // create the full set, which is why this test builds its parts by hand.
    tolvane::test::TestDatabase db({QStringLiteral("sched.DB"), QStringLiteral("events.DB")});
    ScopedRecordingMessages messages;
    TdmScheduler dm;
    TfrmControlPanel window(dm, {QStringLiteral("PDF")}, QString());
    EXPECT_FALSE(window.FormShow());
    EXPECT_EQ(messages.texts(),
              QStringList{"There was a problem opening one or more tables. [L0761]"});
}

TEST(SchedulerProgram, ANewSessionFromTheDayViewTakesItsSelectionOrItsFirstDay)
{
    WindowFixture f;
    TSchedDayView *day = f.views()->DayView();
    day->SetDays({QDate(2024, 3, 11), QDate(2024, 3, 12)});
    // With no slots selected, the new session is an all-day one starting at midnight of the first
    // day shown.
    const NewSessionTimes whole = f.views()->NewSession();
    EXPECT_TRUE(whole.allDay);
    EXPECT_EQ(whole.start, at(11, 0));
    // The second time is the start of the last selected slot, not the end of the selection. With
    // 15-minute slots the selection therefore ends at 10:30 + 15 = 10:45.
    day->SetSelection(at(12, 10), at(12, 10, 30));
    const NewSessionTimes slots = f.views()->NewSession();
    EXPECT_FALSE(slots.allDay);
    EXPECT_EQ(slots.start, at(12, 10));
    EXPECT_EQ(slots.finish, at(12, 10, 45));
}

TEST(SchedulerProgram, ADatePickedInTheCalendarIsShownInTheDayView)
{
    WindowFixture f;
    // A child widget counts as visible only when its window is shown, so the checks on the
    // drop-down need this first.
    f.window.show();
    f.window.btnClassEditClick();
    f.window.schedulePage()->sbCalendarClick();
    auto *dropDown = f.window.schedulePage()->findChild<QWidget *>("SchedCalendar");
    ASSERT_NE(dropDown, nullptr);
    ASSERT_TRUE(dropDown->isVisible());
    // Emitting the calendar's own signal stands in for a mouse click on that day.
    Q_EMIT dropDown->findChild<QCalendarWidget *>()->clicked(QDate(2024, 3, 20));
    EXPECT_FALSE(dropDown->isVisible());
    EXPECT_EQ(f.views()->FirstDayShown(), QDate(2024, 3, 20));
    EXPECT_EQ(f.views()->ViewMode(), vmDay);

    // The week and the month shown are those of the day picked, whatever day the views showed
    // before; back in the day view, the day is still the one picked.
    f.views()->SetFirstDayOfWeek(dwMonday);
    f.window.schedulePage()->sbCalendarClick();
    // The same pointer is used again, since picking a date hides the drop-down without deleting
    // it.
    Q_EMIT dropDown->findChild<QCalendarWidget *>()->clicked(QDate(2027, 3, 24));
    // Changing the index of the tab bar itself also tests its connection to the views, which a
    // direct call to the page's handler would bypass.
    f.window.schedulePage()->viewTabs()->setCurrentIndex(1);
    EXPECT_EQ(f.views()->ViewMode(), vmWeek);
    EXPECT_TRUE(f.views()->WeekView()->isVisible());
    // 24 March 2027 is a Wednesday, so with Monday as first day its week starts on the 22nd.
    EXPECT_EQ(f.views()->WeekView()->StartDate(), QDate(2027, 3, 22));
    f.window.schedulePage()->viewTabs()->setCurrentIndex(2);
    EXPECT_EQ(f.views()->ViewMode(), vmMonth);
    EXPECT_TRUE(f.views()->MonthView()->isVisible());
    EXPECT_FALSE(f.views()->WeekView()->isVisible());
    EXPECT_EQ(f.views()->MonthView()->StartDate(), QDate(2027, 3, 22));
    f.window.schedulePage()->viewTabs()->setCurrentIndex(0);
    EXPECT_EQ(f.views()->ViewMode(), vmDay);
    EXPECT_EQ(f.views()->FirstDayShown(), QDate(2027, 3, 22));
}
