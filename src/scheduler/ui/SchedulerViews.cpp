#include "scheduler/ui/SchedulerViews.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

namespace tolvane::scheduler {

SchedulerViews::SchedulerViews(TSchedServer &server, QWidget *parent)
    : QStackedWidget(parent), m_dayView(new TSchedDayView)
{
    setObjectName(QStringLiteral("SchedAllView1"));
    m_dayView->SetServer(&server);
    m_dayView->SetTimeInterval(15);
    m_dayView->SetWorkDays(
        weekDaySet({dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday}));
    m_dayView->SetWorkTime(WorkStart(), WorkFinish());
    m_dayView->SetTopTime(WorkStart());
    m_dayView->SetHideSelection(true);
    m_dayView->SetReadOnly(false);
    m_dayView->SetDays({clock::today()});
    // The centre's colours: teal days on white. Strip items keep the view's own colour, so that
    // their black captions stay readable.
    TSchedDayColors colours = m_dayView->Colors();
    colours.DayColor = QColor(0x00, 0x80, 0x80);
    colours.ItemAreaColor = Qt::white;
    colours.TimeItemColor = Qt::white;
    colours.TimeColorFree = QColor(0x80, 0x80, 0x80);
    colours.TimeColorTentative = QColor(0x00, 0xff, 0x00);
    colours.TimeColorUnknown = QColor(0x00, 0xff, 0xff);
    colours.HideSelColor = Qt::white;
    colours.HideSelBackColor = QColor(0xc0, 0xc0, 0xc0);
    m_dayView->SetColors(colours);
    connect(m_dayView, &TSchedDayView::OnNewItem, this, &SchedulerViews::RequestNewItem);
    connect(m_dayView, &TSchedDayView::OnEditItem, this, &SchedulerViews::RequestEditItem);
    addWidget(m_dayView);
    m_pages.insert(vmDay, dayPage(vmDay));
    m_pages.insert(vmWorkWeek, dayPage(vmWorkWeek));
    addWeekAndMonthViews(server);
}

void SchedulerViews::addWeekAndMonthViews(TSchedServer &server)
{
    auto *week = new TSchedWeekView;
    auto *month = new TSchedMonthView;
    for (SchedDaysView *view : {static_cast<SchedDaysView *>(week),
                                static_cast<SchedDaysView *>(month)}) {
        view->SetServer(&server);
        view->SetReadOnly(false);
        connect(view, &SchedDaysView::OnNewItem, this, &SchedulerViews::RequestNewItem);
        connect(view, &SchedDaysView::OnEditItem, this, &SchedulerViews::RequestEditItem);
    }
    const auto selected = [](const SchedDaysView *view) {
        return view->SelectedItems().isEmpty() ? nullptr : view->SelectedItems().first();
    };
    // A view's start and selection left unset stand for today.
    const auto orToday = [](const QDate &date) { return date.isValid() ? date : clock::today(); };
    AddView(vmWeek,
            {week, [=] { return newSessionOnDay(orToday(week->SelCurrent()), WorkStart(), 15); },
             [=] {
                 return std::optional(weekPrintJob(selected(week), orToday(week->StartDate())));
             }});
    AddView(vmMonth,
            {month, [=] { return newSessionOnDay(orToday(month->SelCurrent()), WorkStart(), 15); },
             [=] {
                 return std::optional(monthPrintJob(selected(month), orToday(month->StartDate())));
             }});
}

SchedViewPage SchedulerViews::dayPage(TSchedViewMode mode)
{
    SchedViewPage page;
    page.widget = m_dayView;
    page.newSession = [this] {
        // A selection of slots gives its times; otherwise a whole day, the first one chosen.
        if (m_dayView->SelStart().isValid())
            return NewSessionTimes{m_dayView->SelStart(), m_dayView->SelFinish(), false};
        QDate day = FirstDayShown();
        for (const DayColumn &column : m_dayView->Layout().columns())
            if (column.selected) {
                day = column.date;
                break;
            }
        return NewSessionTimes{startOfDay(day), startOfDay(day), true};
    };
    page.printJob = [this, mode] {
        QDate date = FirstDayShown();
        if (mode == vmWorkWeek) {
            QDate selected;
            for (const DayColumn &column : m_dayView->Layout().columns())
                if (column.selected && !selected.isValid())
                    selected = column.date;
            if (m_dayView->SelStart().isValid())
                date = m_dayView->SelStart().date();
            else if (selected.isValid())
                date = selected;
        }
        return std::optional<SchedPrintRequest>(SchedPrintRequest{SchedPrintForm::Day, date});
    };
    return page;
}

void SchedulerViews::AddView(TSchedViewMode mode, const SchedViewPage &page)
{
    if (indexOf(page.widget) < 0)
        addWidget(page.widget);
    m_pages.insert(mode, page);
}

bool SchedulerViews::SetViewMode(TSchedViewMode mode)
{
    const auto page = m_pages.constFind(mode);
    if (page == m_pages.constEnd())
        return false;
    m_mode = mode;
    setCurrentWidget(page->widget);
    return true;
}

NewSessionTimes SchedulerViews::NewSession() const
{
    return m_pages.value(m_mode).newSession();
}

std::optional<SchedPrintRequest> SchedulerViews::SelectPrintJob() const
{
    const SchedViewPage page = m_pages.value(m_mode);
    return page.printJob ? page.printJob() : std::nullopt;
}

QDate SchedulerViews::FirstDayShown() const
{
    const QList<DayColumn> &columns = m_dayView->Layout().columns();
    return columns.isEmpty() ? clock::today() : columns.first().date;
}

void SchedulerViews::ShowDay(const QDate &date)
{
    m_dayView->SetDays({date});
}

} // namespace tolvane::scheduler
