/*
 * Builds the page and keeps the tab bar and the composite view in step both ways: a tab change
 * sets the view's mode, and a mode change inside the view moves the tab, with the tab bar's
 * signals blocked so that neither echoes back. The tool buttons do no work of their own here but
 * go out as signals for the owner to handle. New Session and Calendar switch to the day view
 * before anything else happens.
 */
#include "scheduler/ui/SchedulePage.h"

#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/DropDownCalendar.h"
#include "scheduler/ui/SchedulerViews.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvane::scheduler {

namespace {

QToolButton *toolButton(const QString &text, const QString &name)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

} // namespace

SchedulePage::SchedulePage(TSchedServer &server, QWidget *parent)
    : QWidget(parent), m_views(new SchedulerViews(server)), m_tabs(new QTabBar),
      m_calendarButton(toolButton(QStringLiteral("Calendar"), QStringLiteral("sbCalendar"))),
      m_calendar(new DropDownCalendar(this))
{
    setObjectName(QStringLiteral("tsSchedule"));
    QToolButton *newSession =
        toolButton(QStringLiteral("&New Session"), QStringLiteral("sbNewAppointment"));
    QToolButton *preview =
        toolButton(QStringLiteral("Print Pre&view"), QStringLiteral("tbPrintPreview"));
    QToolButton *print = toolButton(QStringLiteral("&Print"), QStringLiteral("tbPrint"));
    QToolButton *back = toolButton(QStringLiteral("Back"), QStringLiteral("toolexiit"));
    auto *tools = new QHBoxLayout;
    for (QToolButton *button : {newSession, preview, print, back})
        tools->addWidget(button);
    tools->addStretch();

    m_tabs->setObjectName(QStringLiteral("TabControl"));
    // The order counts: showDayView() relies on "Day View" having index 0. The tabs are added
    // before currentChanged is connected, so the signal of the first one does not reach the view.
    m_tabs->addTab(QStringLiteral("Day View"));
    m_tabs->addTab(QStringLiteral("Week View"));
    m_tabs->addTab(QStringLiteral("Month View"));
    auto *tabRow = new QHBoxLayout;
    tabRow->addWidget(m_tabs);
    tabRow->addStretch();
    tabRow->addWidget(m_calendarButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(tabRow);
    layout->addWidget(m_views, 1);

    // The store is held by reference, so it must outlive the page.
    m_calendar->setHasSessions([&server](const QDate &day) { return server.HasDayItems(day); });
    connect(m_calendar, &DropDownCalendar::datePicked, m_views, &SchedulerViews::ShowDay);
    connect(newSession, &QToolButton::clicked, this, [this] {
        // The switch comes before the signal, so a directly connected slot that asks the view for
        // NewSession() gets the day view's times.
        showDayView();
        Q_EMIT newSessionRequested();
    });
    connect(preview, &QToolButton::clicked, this, &SchedulePage::previewRequested);
    connect(print, &QToolButton::clicked, this, &SchedulePage::printRequested);
    connect(back, &QToolButton::clicked, this, &SchedulePage::backRequested);
    connect(m_tabs, &QTabBar::currentChanged, this, &SchedulePage::TabControlChange);
    // The view follows the days selected in it as well: its tab follows the view.
    connect(m_views, &TSchedAllView::OnViewModeChange, this, [this] {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(tabOfViewMode(m_views->ViewMode()));
    });
    connect(m_calendarButton, &QToolButton::clicked, this, &SchedulePage::sbCalendarClick);
}

void SchedulePage::TabControlChange(int tab)
{
    // QTabBar reports -1 when no tab is current.
    if (tab < 0)
        return;
    // The composite view keeps the day shown: the week and the month shown are the ones
    // around it.
    m_views->SetViewMode(viewModeOfTab(tab));
    // For a caller such as showDayView() the tab bar has not moved yet. Unblocked, moving it would
    // emit currentChanged and enter this method again.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(tab);
}

void SchedulePage::showDayView()
{
    TabControlChange(0);
}

void SchedulePage::sbCalendarClick()
{
    showDayView();
    // The calendar opens on the day view's first column, read after the switch.
    m_calendar->dropDown(m_views->FirstDayShown(), m_calendarButton);
}

} // namespace tolvane::scheduler
