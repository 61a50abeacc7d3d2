#pragma once

#include "scheduler/core/SchedPrintRequest.h"
#include "scheduler/ui/TPreviewForm.h"

#include <QMainWindow>
#include <QPointer>

class QStackedWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::scheduler {

class ClassBookingPage;
class HomePage;
class SchedulePage;
class TdmScheduler;
class TSchedDayViewPrint;
class TSchedMonthViewPrint;
class TSchedPrint;
class TSchedWeekViewPrint;
class TSchedItem;

// "Tolvane Scheduler": the Home page, the Scheduler page with its views and the class
// bookings page, one shown at a time. It loads the store once, opens a reminder window for
// every reminder that comes due, opens the session editor for the views, prints and
// previews the view shown, and routes between the pages; the data module writes.
class TfrmControlPanel : public QMainWindow
{
    Q_OBJECT

public:
    TfrmControlPanel(TdmScheduler &dm, const QStringList &printers, const QString &webAddress,
                     QWidget *parent = nullptr);

    void setAboutBox(TfrmAboutBox *about);
    // The first showing: false, after its message, when a table cannot be opened.
    bool FormShow();

    QStackedWidget *pages() const { return m_pages; }
    // The Scheduler and class bookings pages are made when first needed: the Home page is
    // all the start shows.
    SchedulePage *schedulePage();
    ClassBookingPage *bookingPage();
    bool dymoAvailable() const { return m_dymo; }
    TPreviewForm *preview() const { return m_preview; }
    // The job of each kind, made when first asked for, and the one picked and dated for the
    // view shown (none for a mode that prints nothing).
    TSchedPrint *PrintJob(SchedPrintForm form);
    TSchedPrint *SelectPrintJob();

    // The session editor on the item, or for a new session from the view shown.
    TSchedItem *EditSchedItem(TSchedItem *item);
    void tbPrintClick();
    void tbPrintPreviewClick();
    void btnClassSchedClick();
    void btnClassEditClick();
    void showHomePage();
    void About1Click();

private:
    void RefreshSchedulerTables();
    void SchedServer1Alarm(TSchedItem *item);
    void CreatePrintJobs();
    void PrintJobPages(TSchedPrint &job);

    TdmScheduler &m_dm;
    QPointer<TfrmAboutBox> m_about;
    QPointer<TPreviewForm> m_preview;
    QStackedWidget *m_pages;
    HomePage *m_home;
    SchedulePage *m_schedule = nullptr;
    ClassBookingPage *m_bookings = nullptr;
    bool m_dymo = false;
    QString m_printer;
    TSchedDayViewPrint *m_dayPrint = nullptr;
    TSchedWeekViewPrint *m_weekPrint = nullptr;
    TSchedMonthViewPrint *m_monthPrint = nullptr;
};

} // namespace tolvane::scheduler
