/*
 * Builds the main window around a stack of pages and connects the pages' signals to the session
 * editor, the reminder windows and the print jobs. The constructor connects the alarm signal and
 * loads the sessions before it switches the alarms on. The Scheduler page, the bookings page and
 * the print jobs are created on first use and kept in members, so later calls return the same
 * objects. Print and preview both pick their job through SelectPrintJob and print through
 * PrintJobPages.
 */
#include "scheduler/ui/TfrmControlPanel.h"

#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"
#include "scheduler/core/SchedulerTables.h"
#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TdmScheduler.h"
#include "scheduler/ui/ClassBookingPage.h"
#include "scheduler/ui/HomePage.h"
#include "scheduler/ui/SchedPrintJobs.h"
#include "scheduler/ui/SchedPrintOutput.h"
#include "scheduler/ui/SchedulePage.h"
#include "scheduler/ui/SchedulerViews.h"
#include "scheduler/ui/SessionEditorRun.h"
#include "scheduler/ui/TPreviewForm.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedPrint.h"
#include "scheduler/ui/TfrmSnoozeReminder.h"

#include <QAction>
#include <QScreen>
#include <QStackedWidget>

namespace tolvane::scheduler {

TfrmControlPanel::TfrmControlPanel(TdmScheduler &dm, const QStringList &printers,
                                   const QString &webAddress, QWidget *parent)
    : QMainWindow(parent), m_dm(dm), m_pages(new QStackedWidget), m_home(new HomePage)
{
    setObjectName(QStringLiteral("frmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane Scheduler"));
    connect(addProgramMenu(*this, webAddress), &QAction::triggered, this,
            &TfrmControlPanel::About1Click);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    m_pages->addWidget(m_home);
    // The stack is created without a parent; setting it as the central widget hands it to this
    // window, and each page added to it becomes its child.
    setCentralWidget(m_pages);
    // The scheduler prints no labels; it only notes whether a label printer is there.
    m_dymo = !dymoPrinter(printers).isEmpty();
    // With an empty printer list value(0) gives an empty string, so m_printer may be empty.
    m_printer = printers.value(0);

    connect(m_home, &HomePage::bookingsRequested, this, &TfrmControlPanel::btnClassSchedClick);
    connect(m_home, &HomePage::schedulerRequested, this, &TfrmControlPanel::btnClassEditClick);
    connect(&m_dm.SchedServer1(), &TSchedServer::OnAlarm, this,
            &TfrmControlPanel::SchedServer1Alarm);

    showHomePage();
    // A failure shows its message, a positive count warns about that many sessions, and zero stays
    // silent. In all three cases construction goes on, so the window opens even when loading
    // failed.
    if (const Result<int> loaded = m_dm.LoadAllSessions(); !loaded)
        showFailure(loaded.failure());
    else if (*loaded > 0)
        showWarning(sessionsNotShownMessage(*loaded));
    // This comes after the OnAlarm connection and the load, so that a reminder already due finds
    // both its session and a listener.
    m_dm.SchedServer1().SetAlarmsEnabled(true);
    // Each dimension grows separately to the minimum hint: a hint of 1100 x 600 gives 1100 x 700.
    resize(QSize(1000, 700).expandedTo(minimumSizeHint()));
    // Subtracting the window's own centre turns the screen's centre into a top left corner. A 1000
    // x 700 window on a 1920 x 1040 area at the origin goes to (959 - 499, 519 - 349) = (460,
    // 170).
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

// The connections are made together with the page, past the early return, so repeated calls cannot
// connect a signal twice and open two editors for one click.
SchedulePage *TfrmControlPanel::schedulePage()
{
    if (m_schedule)
        return m_schedule;
    m_schedule = new SchedulePage(m_dm.SchedServer1());
    m_pages->addWidget(m_schedule);
    connect(m_schedule, &SchedulePage::backRequested, this, &TfrmControlPanel::showHomePage);
    // EditSchedItem needs an argument, and null is how it is asked for a new session.
    connect(m_schedule, &SchedulePage::newSessionRequested, this,
            [this] { EditSchedItem(nullptr); });
    connect(m_schedule, &SchedulePage::printRequested, this, &TfrmControlPanel::tbPrintClick);
    connect(m_schedule, &SchedulePage::previewRequested, this,
            &TfrmControlPanel::tbPrintPreviewClick);
    SchedulerViews *views = m_schedule->views();
    connect(views, &SchedulerViews::OnNewItem, this, [this] { EditSchedItem(nullptr); });
    connect(views, &SchedulerViews::OnEditItem, this, &TfrmControlPanel::EditSchedItem);
    return m_schedule;
}

ClassBookingPage *TfrmControlPanel::bookingPage()
{
    if (m_bookings)
        return m_bookings;
    m_bookings = new ClassBookingPage;
    m_pages->addWidget(m_bookings);
    connect(m_bookings, &ClassBookingPage::closeRequested, this, &TfrmControlPanel::showHomePage);
    return m_bookings;
}

// The box is held through a QPointer and not owned here; if it is deleted elsewhere, m_about turns
// null and About1Click does nothing.
void TfrmControlPanel::setAboutBox(TfrmAboutBox *about)
{
    m_about = about;
}

bool TfrmControlPanel::FormShow()
{
    if (const Result<> opened = openSchedulerTables(); !opened) {
        showFailure(opened.failure());
        return false;
    }
    return true;
}

// A failure is shown but not passed on, so the callers carry on after the message.
void TfrmControlPanel::RefreshSchedulerTables()
{
    if (const Result<> refreshed = refreshSchedulerTables(); !refreshed)
        showFailure(refreshed.failure());
}

// Called from a reminder, this can run before the Scheduler page has been opened; schedulePage()
// then creates the page without bringing it to the front. An existing item is passed with default
// times, while a new one takes its times from the views. The interval comes from the day view,
// whichever view is shown.
TSchedItem *TfrmControlPanel::EditSchedItem(TSchedItem *item)
{
    RefreshSchedulerTables();
    SchedulerViews *views = schedulePage()->views();
    return ShowSessionEditor(m_dm, item, item ? NewSessionTimes() : views->NewSession(),
                             views->DayView()->TimeInterval(), this);
}

void TfrmControlPanel::SchedServer1Alarm(TSchedItem *item)
{
    ShowReminder(item, [this](TSchedItem *session) { EditSchedItem(session); });
}

// The three jobs are made together, which lets PrintJob test m_dayPrint alone to know whether all
// of them exist.
void TfrmControlPanel::CreatePrintJobs()
{
    m_dayPrint = new TSchedDayViewPrint(this);
    m_weekPrint = new TSchedWeekViewPrint(this);
    m_monthPrint = new TSchedMonthViewPrint(this);
    // The printed day runs over the centre's working hours, not the job's usual 8:00 to
    // 18:00, so that evening classes are printed too.
    m_dayPrint->SetTimes(SchedulerViews::WorkStart(), SchedulerViews::WorkFinish());
    // The casts give the list one element type; without them it could not be deduced from three
    // different pointer types.
    for (TSchedPrint *job :
         {static_cast<TSchedPrint *>(m_dayPrint), static_cast<TSchedPrint *>(m_weekPrint),
          static_cast<TSchedPrint *>(m_monthPrint)}) {
        job->SetServer(&m_dm.SchedServer1());
        job->SetColontitle(peTopLeftColontitle, QStringLiteral("Tolvane Scheduler"));
        job->SetColontitle(peBottomLeftColontitle, QStringLiteral("[User Name]"));
        job->SetColontitle(peBottomCenterColontitle, QStringLiteral("[Page]"));
        job->SetColontitle(peBottomRightColontitle, QStringLiteral("[Date]"));
        job->SizeToPage(a4PageSize());
    }
    m_dayPrint->setObjectName(printFormName(SchedPrintForm::Day));
    m_weekPrint->setObjectName(printFormName(SchedPrintForm::Week));
    m_monthPrint->setObjectName(printFormName(SchedPrintForm::Month));
}

TSchedPrint *TfrmControlPanel::PrintJob(SchedPrintForm form)
{
    // Made on the first print or preview: measuring their fonts would add to every start.
    if (!m_dayPrint)
        CreatePrintJobs();
    switch (form) {
    case SchedPrintForm::Day:
        return m_dayPrint;
    case SchedPrintForm::Week:
        return m_weekPrint;
    case SchedPrintForm::Month:
        return m_monthPrint;
    }
    // Reached only with a value outside the three forms, since each case returns.
    return nullptr;
}

// The job is the shared one that PrintJob keeps for that form, so picking it again overwrites its
// previous start date. Callers must test for null.
TSchedPrint *TfrmControlPanel::SelectPrintJob()
{
    const std::optional<SchedPrintRequest> request = schedulePage()->views()->SelectPrintJob();
    if (!request)
        return nullptr;
    TSchedPrint *job = PrintJob(request->form);
    job->SetStartDate(request->startDate);
    return job;
}

void TfrmControlPanel::PrintJobPages(TSchedPrint &job)
{
    if (!printScheduleJob(job, m_printer))
        showError(QStringLiteral("Unable to print due to an error [SCH:L0452]"));
}

// With no job to print this ends quietly, whereas the preview command shows an error.
void TfrmControlPanel::tbPrintClick()
{
    if (TSchedPrint *job = SelectPrintJob())
        PrintJobPages(*job);
}

void TfrmControlPanel::tbPrintPreviewClick()
{
    // One preview at a time: while it is open the command does nothing.
    if (m_preview)
        return;
    TSchedPrint *job = SelectPrintJob();
    if (!job) {
        showError(QStringLiteral("Unable to show preview form due to an error [SCH:L0468]"));
        return;
    }
    // The callback prints the same job object through PrintJobPages, so printing from the preview
    // uses the same printer and error message as printing directly. m_preview turns null when the
    // form is deleted, which makes the command available again.
    m_preview = new TPreviewForm(
        job, [this, job] { PrintJobPages(*job); }, this);
    m_preview->show();
}

void TfrmControlPanel::btnClassSchedClick()
{
    RefreshSchedulerTables();
    ClassBookingPage *bookings = bookingPage();
    // The page is entered before it is brought to the front; if enter() returns false, the page
    // shown until now stays.
    if (!bookings->enter(clock::today()))
        return;
    m_pages->setCurrentWidget(bookings);
}

void TfrmControlPanel::btnClassEditClick()
{
    RefreshSchedulerTables();
    m_pages->setCurrentWidget(schedulePage());
}

void TfrmControlPanel::showHomePage()
{
    m_pages->setCurrentWidget(m_home);
}

void TfrmControlPanel::About1Click()
{
    if (m_about)
        m_about->exec();
}

} // namespace tolvane::scheduler
