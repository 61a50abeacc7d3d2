/*
 * Stacks a day, a week and a month view on the same rectangle and shows the one that suits the
 * selected days. A change in m_selDates runs ChooseView, which asks for a mode and dates, hands
 * the dates to the view concerned and lets ShowMode bring it forward. SetViewMode takes the same
 * road: it only selects other days, and the visible view follows from them. Edit and new-item
 * signals of the inner views are passed on as this widget's own.
 */
#include "scheduler/ui/TSchedAllView.h"

#include "platform/core/Clock.h"
#include "scheduler/ui/TSchedDayView.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

namespace tolvane::scheduler {

TSchedAllView::TSchedAllView(QWidget *parent)
    : QWidget(parent), m_dayView(new TSchedDayView(this)), m_monthView(new TSchedMonthView(this)),
      m_weekView(new TSchedWeekView(this))
{
    setObjectName(QStringLiteral("SchedAllView"));
    resize(400, 300);
    // The callback is in place before the first SelectRange below, so that today's selection
    // already gives the day view its columns.
    m_selDates.OnChange = [this] { ChooseView(); };
    connect(m_dayView, &TSchedDayView::OnNewItem, this, &TSchedAllView::OnNewItem);
    connect(m_weekView, &TSchedWeekView::OnNewItem, this, &TSchedAllView::OnNewItem);
    connect(m_monthView, &TSchedMonthView::OnNewItem, this, &TSchedAllView::OnNewItem);
    connect(m_dayView, &TSchedDayView::OnEditItem, this, &TSchedAllView::OnEditItem);
    connect(m_weekView, &TSchedWeekView::OnEditItem, this, &TSchedAllView::OnEditItem);
    connect(m_monthView, &TSchedMonthView::OnEditItem, this, &TSchedAllView::OnEditItem);
    m_dayView->SetWorkDays(m_workDays);
    m_dayView->SetTimeInterval(30);
    const QDate today = clock::today();
    m_selDates.SelectRange(today, today);
    // m_viewMode starts as vmDay, so without the forced call ShowMode would return early and leave
    // the three views' visibility unsettled.
    ShowMode(vmDay, true);
}

void TSchedAllView::resizeEvent(QResizeEvent *)
{
    // Hidden views are sized too, so each has the right geometry when its turn comes.
    for (QWidget *view : {static_cast<QWidget *>(m_dayView), static_cast<QWidget *>(m_weekView),
                          static_cast<QWidget *>(m_monthView)})
        view->setGeometry(rect());
}

void TSchedAllView::SetServer(TSchedServer *server)
{
    m_dayView->SetServer(server);
    m_weekView->SetServer(server);
    m_monthView->SetServer(server);
}

void TSchedAllView::SetReadOnly(bool readOnly)
{
    m_dayView->SetReadOnly(readOnly);
    m_weekView->SetReadOnly(readOnly);
    m_monthView->SetReadOnly(readOnly);
}

void TSchedAllView::SetFirstDayOfWeek(TSchedFirstDayOfWeek day)
{
    m_firstDay = day;
    m_monthView->SetFirstDayOfWeek(day);
    m_weekView->SetFirstDayOfWeek(day);
}

void TSchedAllView::SetWorkDays(TSchedWeekDays days)
{
    m_workDays = days;
    m_dayView->SetWorkDays(days);
    // In this mode the columns are the working days themselves, so the week of the first selected
    // day is selected again with the new set.
    if (m_viewMode == vmWorkWeek && m_selDates.Count() > 0)
        m_selDates.SelectWeek(days, m_firstDay, m_selDates.FirstDate());
}

// The day the shown view starts from: its first column or its first selected day.
QDate TSchedAllView::ReferenceDate() const
{
    QDate reference;
    switch (m_viewMode) {
    case vmDay:
        reference = m_dayView->Layout().columns().isEmpty()
                        ? QDate()
                        : m_dayView->Layout().columns().first().date;
        break;
    case vmWorkWeek:
        // A selected slot's day goes before the first column: with Monday to Friday shown and a
        // slot selected on Wednesday, the answer is Wednesday.
        reference = m_dayView->SelStart().isValid() ? m_dayView->SelStart().date()
                    : m_dayView->Layout().columns().isEmpty()
                        ? QDate()
                        : m_dayView->Layout().columns().first().date;
        break;
    case vmWeek:
        reference = m_weekView->SelAnchor().isValid() ? m_weekView->SelStart() : QDate();
        break;
    case vmMonth:
        reference = m_monthView->SelAnchor().isValid() ? m_monthView->SelStart() : QDate();
        break;
    }
    // A view with nothing selected or no columns gives an invalid date, and the selection's first
    // day stands in.
    return reference.isValid() ? reference : m_selDates.FirstDate();
}

void TSchedAllView::SetViewMode(TSchedViewMode mode)
{
    if (mode == m_viewMode)
        return;
    // Read before the selection changes, because the change may switch m_viewMode and the columns
    // that ReferenceDate looks at.
    const QDate reference = ReferenceDate();
    selectForMode(m_selDates, mode, reference, m_firstDay, m_workDays);
}

void TSchedAllView::ChooseView()
{
    const SchedViewChoice choice = chooseView(m_selDates, m_firstDay, m_workDays);
    switch (choice.mode) {
    case vmWeek:
        m_weekView->SetStartDate(choice.weekStart);
        break;
    case vmMonth:
        m_monthView->SetStartDate(choice.monthStart);
        m_monthView->SetWeeksInView(choice.weeks);
        break;
    case vmDay:
    case vmWorkWeek:
        m_dayView->SetDays(choice.dayColumns);
        break;
    }
    // If the mode is unchanged this does nothing more: the view has its new dates already, and no
    // mode change is signalled.
    ShowMode(choice.mode, false);
}

void TSchedAllView::ShowMode(TSchedViewMode mode, bool always)
{
    if (mode == m_viewMode && !always)
        return;
    m_viewMode = mode;
    // vmDay and vmWorkWeek share the day view, so going from one to the other signals a change
    // while the same widget stays in front.
    QWidget *shown = mode == vmMonth  ? static_cast<QWidget *>(m_monthView)
                     : mode == vmWeek ? static_cast<QWidget *>(m_weekView)
                                      : static_cast<QWidget *>(m_dayView);
    for (QWidget *view : {static_cast<QWidget *>(m_dayView), static_cast<QWidget *>(m_weekView),
                          static_cast<QWidget *>(m_monthView)})
        view->setVisible(view == shown);
    shown->raise();
    Q_EMIT OnViewModeChange();
}

} // namespace tolvane::scheduler
