/*
 * Puts the scheduler's windows, a bare day view and three print jobs through fixed sessions in
 * March 2024 and has each one painted. Screens go through one helper that shows the widget, fails
 * the test when it reports undrawn texts, and saves a picture if the environment names a folder.
 * The first test is one long walk through a single control panel, so its steps depend on the page
 * and selection that earlier ones left. The other two tests fill a store of their own.
 */
#include "SchedFixtures.h"
#include "SchedulerFixture.h"
#include "platform/core/Messages.h"
#include "scheduler/ui/ClassBookingPage.h"
#include "scheduler/ui/SchedPrintJobs.h"
#include "scheduler/ui/SchedPrintOutput.h"
#include "scheduler/ui/SchedulePage.h"
#include "scheduler/ui/SchedulerViews.h"
#include "scheduler/ui/SessionEditorRun.h"
#include "scheduler/ui/TRemSndFrm.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TfrmControlPanel.h"
#include "scheduler/ui/TfrmSnoozeReminder.h"
#include "support/Pictures.h"
#include "support/ScopedEnvironment.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// The name labels a failure and is also the file name, so two calls with the same name would leave
// just the later picture. A failed check does not stop the test, and the window stays shown on
// return.
void keep(QWidget &window, const QString &name)
{
    window.show();
    EXPECT_EQ(tolvane::test::undrawnTexts(window), QStringList()) << name.toStdString();
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

// Paints every page and dialog of the scheduler; with TOLVANE_SCREENSHOT_DIR set the pictures
// are kept there for a person to look at.
TEST(SchedulerScreens, EveryPageAndDialogPaints)
{
    SchedulerFixture f;
    f.instructor(7, QStringLiteral("Ann Hale"));
    f.group(3, QStringLiteral("Junior Judo"), 7);
    f.member(11, QStringLiteral("Ann"), QStringLiteral("Ash"));
    f.member(12, QStringLiteral("Bea"), QStringLiteral("Birch"));
    // Collects the messages raised during the walk; the last line of the test expects none.
    ScopedRecordingMessages messages;
    const ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("PDF"));
    TdmScheduler dm;
    TfrmControlPanel window(dm, {QStringLiteral("PDF")}, QString());
    window.resize(1024, 700);
    keep(window, QStringLiteral("scheduler-home"));

    // The arguments are day, hour, minute, length in minutes and caption. Judo runs from 18:00 to
    // 19:00 and Yoga from 18:30 to 20:00, so the two overlap.
    TSchedItemRec judo = session(12, 18, 0, 60, QStringLiteral("Junior Judo"));
    judo.Description = QStringLiteral("Bring belts for grading");
    *dm.SchedServer1().AddItemRec(judo);
    *dm.SchedServer1().AddItemRec(session(12, 18, 30, 90, QStringLiteral("Yoga")));
    *dm.SchedServer1().AddItemRec(session(12, 10, 0, 45, QStringLiteral("Fitness")));
    // Sessions above and below the hours shown, and a day fuller than its month cell.
    *dm.SchedServer1().AddItemRec(session(12, 7, 0, 45, QStringLiteral("Early Karate")));
    *dm.SchedServer1().AddItemRec(session(12, 23, 0, 45, QStringLiteral("Late Yoga")));
    for (int hour = 9; hour < 16; ++hour)
        *dm.SchedServer1().AddItemRec(
            session(14, hour, 0, 45, QStringLiteral("Advanced Brazilian Jiu-Jitsu %1").arg(hour)));
    window.btnClassEditClick();
    SchedulerViews *views = window.schedulePage()->views();
    views->ShowDay(QDate(2024, 3, 12));
    views->DayView()->SetTopTime(QTime(9, 0));
    keep(window, QStringLiteral("scheduler-day"));
    window.schedulePage()->viewTabs()->setCurrentIndex(1);
    keep(window, QStringLiteral("scheduler-week"));
    window.schedulePage()->viewTabs()->setCurrentIndex(2);
    keep(window, QStringLiteral("scheduler-month"));
    // Tab 0 is put back because the print and preview steps at the end return to this page.
    window.schedulePage()->viewTabs()->setCurrentIndex(0);

    window.showHomePage();
    window.btnClassSchedClick();
    auto *calendar = window.findChild<QCalendarWidget *>(QStringLiteral("bookingcalendar"));
    // The bookings page is worked in order: a date, then the classes retrieved for it, then one
    // class selected, then the add button. 12 March is a day that was given sessions above.
    calendar->setSelectedDate(QDate(2024, 3, 12));
    keep(window, QStringLiteral("scheduler-bookings-date"));
    window.bookingPage()->btnretrieveclassesClick();
    keep(window, QStringLiteral("scheduler-bookings-class"));
    window.bookingPage()->btnselectclassClick();
    window.bookingPage()->btnAddClick();
    keep(window, QStringLiteral("scheduler-bookings-members"));

    TSchedItem *item = dm.SchedServer1().GetDayItems(QDate(2024, 3, 12)).at(1);
    TFrmEditApt editor(sessionEditorSetup(dm, item, {}, 15));
    keep(editor, QStringLiteral("scheduler-editor"));
    editor.findChild<QCheckBox *>(QStringLiteral("chbApptReccurence"))->click();
    keep(editor, QStringLiteral("scheduler-editor-recurrence"));
    editor.reject();

    TfrmSnoozeReminder reminder(item, {});
    // The reminder lives on the stack. With delete-on-close left on, Qt would delete it when
    // closed, and the end of the scope would destroy it a second time.
    reminder.setAttribute(Qt::WA_DeleteOnClose, false);
    keep(reminder, QStringLiteral("scheduler-reminder"));
    reminder.hide();
    TRemSndFrm sound(true, QStringLiteral("/opt/tolvane/reminder.wav"));
    keep(sound, QStringLiteral("scheduler-sound"));
    sound.hide();

    window.btnClassEditClick();
    window.tbPrintClick();
    const QStringList printed = QDir(QStringLiteral("printouts")).entryList({"*.pdf"});
    ASSERT_EQ(printed.size(), 1);
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        QFile::copy("printouts/" + printed.first(), folder + "/scheduler-print.pdf");
    window.tbPrintPreviewClick();
    ASSERT_NE(window.preview(), nullptr);
    keep(*window.preview(), QStringLiteral("scheduler-preview"));
    window.preview()->close();
    // Deletions queued with deleteLater wait for an event loop, and none runs here. They are
    // carried out now, so that a message raised by one still counts in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST(Screenshots, DayViewWithASecondTimeZone)
{
    TSchedServer store;
    *store.AddItemRec(session(10, 9, 0, 60, QStringLiteral("Judo juniors")));
    *store.AddItemRec(session(10, 9, 30, 60, QStringLiteral("Karate")));
    *store.AddItemRec(session(11, 10, 0, 90, QStringLiteral("Brazilian jiu-jitsu open mat")));
    TSchedDayView view;
    view.SetServer(&store);
    view.SetDays({QDate(2024, 3, 10), QDate(2024, 3, 11)});
    view.SetRulerHeader(QStringLiteral("Here"));
    // The zone is a local copy, as is its Info below, so the changes reach the view only through
    // SetInfo and then SetTimeZone.
    TSchedTimeZone zone = view.TimeZone();
    zone.Visible = true;
    zone.Caption = QStringLiteral("East");
    TSchedTimeZoneInfo east = zone.Info;
    // Bias is in minutes and falls towards the east: a system bias of 0 gives -60 here, a zone one
    // hour ahead.
    east.Bias = systemTimeZone().Bias - 60;
    zone.SetInfo(east);
    view.SetTimeZone(zone);
    view.SetOptions(view.Options() | soFlatHeaders);
    view.resize(640, 420);
    keep(view, QStringLiteral("scheduler-day-zones"));
}

TEST(Screenshots, PrintedDayOverTwoPagesAndACrowdedMonth)
{
    TSchedServer store;
    const QDate day(2024, 3, 12);
    *store.AddItemRec(session(12, 0, 15, 30, QStringLiteral("Early Judo")));
    *store.AddItemRec(session(12, 19, 30, 30, QStringLiteral("Evening Yoga")));
    *store.AddItemRec(session(12, 23, 30, 30, QStringLiteral("Late Karate")));
    for (int hour = 9; hour < 13; ++hour)
        *store.AddItemRec(session(13, hour, 0, 45, QStringLiteral("Class %1").arg(hour)));
    TSchedDayViewPrint dayJob;
    // A day has 96 intervals of 15 minutes but 48 of 30, which is what sets the two day jobs
    // apart. The number of pages is not checked: the test asks only that Print succeeds and that
    // the file is not empty.
    dayJob.SetTimeInterval(15);
    TSchedDayViewPrint onePageDayJob;
    onePageDayJob.SetTimeInterval(30);
    TSchedMonthViewPrint monthJob;
    monthJob.SetFirstDayOfWeek(dwMonday);
    // Deleted with its content at the end of the test, so files to be kept are copied out inside
    // the loop.
    const QTemporaryDir folder;
    const QString kept = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    for (const auto &[job, name] :
         {std::pair<TSchedPrint *, QString>{&dayJob, "scheduler-print-day"},
          std::pair<TSchedPrint *, QString>{&onePageDayJob, "scheduler-print-day-one-page"},
          std::pair<TSchedPrint *, QString>{&monthJob, "scheduler-print-month"}}) {
        job->SetServer(&store);
        job->SetStartDate(day);
        job->SetColontitle(peBottomCenterColontitle, QStringLiteral("Page [Page] of [Pages]"));
        const QString path = folder.filePath(name + QStringLiteral(".pdf"));
        {
            // The writer has a block of its own because its destruction completes the file, which
            // the size check and the copy below then read.
            QPdfWriter pdf(path);
            pdf.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            job->SizeToPage(a4PageSize());
            ASSERT_TRUE(job->Print(pdf));
        }
        EXPECT_GT(QFileInfo(path).size(), 0);
        if (!kept.isEmpty())
            QFile::copy(path, kept + u'/' + name + QStringLiteral(".pdf"));
    }
}
