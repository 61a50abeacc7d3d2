#include "scheduler/ui/SchedulerViews.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

namespace tolvane::scheduler {

namespace {

// The session a week or month view has selected, if any.
TSchedItem *selectedItem(const SchedDaysView &view)
{
    return view.SelectedItems().isEmpty() ? nullptr : view.SelectedItems().first();
}

// A view's start and selection left unset stand for today.
QDate orToday(const QDate &date)
{
    return date.isValid() ? date : clock::today();
}

} // namespace

SchedulerViews::SchedulerViews(TSchedServer &server, QWidget *parent) : TSchedAllView(parent)
{
    setObjectName(QStringLiteral("SchedAllView1"));
    SetServer(&server);
    SetReadOnly(false);
    SetWorkDays(
        weekDaySet({dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday}));
    TSchedDayView *day = DayView();
    day->SetTimeInterval(15);
    day->SetWorkTime(WorkStart(), WorkFinish());
    day->SetTopTime(WorkStart());
    day->SetHideSelection(true);
    // The centre's colours: teal days on white. Strip items keep the view's own colour, so that
    // their black captions stay readable.
    TSchedDayColors colours = day->Colors();
    colours.DayColor = QColor(0x00, 0x80, 0x80);
    colours.ItemAreaColor = Qt::white;
    colours.TimeItemColor = Qt::white;
    colours.TimeColorFree = QColor(0x80, 0x80, 0x80);
    colours.TimeColorTentative = QColor(0x00, 0xff, 0x00);
    colours.TimeColorUnknown = QColor(0x00, 0xff, 0xff);
    colours.HideSelColor = Qt::white;
    colours.HideSelBackColor = QColor(0xc0, 0xc0, 0xc0);
    day->SetColors(colours);
}

NewSessionTimes SchedulerViews::NewSession() const
{
    switch (ViewMode()) {
    case vmWeek:
        return newSessionOnDay(orToday(WeekView()->SelCurrent()), WorkStart(), 15);
    case vmMonth:
        return newSessionOnDay(orToday(MonthView()->SelCurrent()), WorkStart(), 15);
    case vmDay:
    case vmWorkWeek:
        break;
    }
    // A selection of slots gives its times; otherwise a whole day, the first one chosen.
    const TSchedDayView *day = DayView();
    if (day->SelStart().isValid())
        return NewSessionTimes{day->SelStart(), day->SelFinish(), false};
    QDate chosen = FirstDayShown();
    for (const DayColumn &column : day->Layout().columns())
        if (column.selected) {
            chosen = column.date;
            break;
        }
    return NewSessionTimes{startOfDay(chosen), startOfDay(chosen), true};
}

std::optional<SchedPrintRequest> SchedulerViews::SelectPrintJob() const
{
    switch (ViewMode()) {
    case vmWeek:
        return weekPrintJob(selectedItem(*WeekView()), orToday(WeekView()->StartDate()));
    case vmMonth:
        return monthPrintJob(selectedItem(*MonthView()), orToday(MonthView()->StartDate()));
    case vmDay:
    case vmWorkWeek:
        break;
    }
    // Every day is a working day here, so the day view shows no work week of its own: a
    // week's days are the week view's.
    return SchedPrintRequest{SchedPrintForm::Day, FirstDayShown()};
}

QDate SchedulerViews::FirstDayShown() const
{
    const QList<DayColumn> &columns = DayView()->Layout().columns();
    return columns.isEmpty() ? clock::today() : columns.first().date;
}

void SchedulerViews::ShowDay(const QDate &date)
{
    // The selection may already be the day while the day view's columns were set apart from it.
    SelDates().SelectRange(date, date);
    DayView()->SetDays({date});
}

} // namespace tolvane::scheduler
