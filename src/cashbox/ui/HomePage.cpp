/*
 * Lets the user choose a day, and a session on it, for the desk. The calendar holds the chosen
 * day: the month list and the year box only set a new date on it, and its selectionChanged brings
 * both back in line and loads that day's sessions. Loading fills m_daySessions and ticks or clears
 * "Select Session", and the tick decides whether the session list is filled. The list shows
 * m_daySessions in the same order, because chosenSession() uses the list's index to look the
 * session up.
 */
#include "cashbox/ui/HomePage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

namespace tolvane::cashbox {

namespace {

// The year is chosen with the arrows only: its text cannot be typed over.
class YearBox : public QSpinBox
{
public:
    // Only the inner line edit is read-only; making the spin box itself read-only would stop the
    // arrows as well.
    explicit YearBox(QWidget *parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

} // namespace

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCashBox"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("CashBoxCalendar"));
    m_calendar->setToolTip(QStringLiteral("select the day"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("cbCashboxMonthSelect"));
    m_month->setToolTip(QStringLiteral("select the month"));
    // An entry's index is its month less one: January is 0 and December 11. The two change
    // handlers convert between them.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(monthName(month));

    m_year = new YearBox(this);
    m_year->setObjectName(QStringLiteral("seCashBoxYearSelect"));
    m_year->setToolTip(QStringLiteral("select the year"));
    // A spin box starts with the range 0 to 99, which would cut a year such as 2024 down to 99.
    m_year->setRange(1990, 2090);

    m_selectSession = new QCheckBox(QStringLiteral("Select Session"), this);
    m_selectSession->setObjectName(QStringLiteral("cbselectsession"));
    m_selectSession->setToolTip(QStringLiteral("tick to select a scheduled class"));
    m_sessions = new QComboBox(this);
    m_sessions->setObjectName(QStringLiteral("cbSessions"));
    m_sessions->setMinimumWidth(260);

    m_enter = new QPushButton(QStringLiteral("Enter the &Cashbox"), this);
    m_enter->setObjectName(QStringLiteral("btnCashBook"));
    m_enter->setToolTip(QStringLiteral("view the cashbook"));
    m_enter->setDefault(true);
    m_endOfDay = new QPushButton(QStringLiteral("&End of Day"), this);
    m_endOfDay->setObjectName(QStringLiteral("btnEndofDay"));

    m_dymoImage = new QLabel(this);
    m_dymoImage->setObjectName(QStringLiteral("dymoimage"));
    m_dymoImage->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    m_dymoLabel = new QLabel(QStringLiteral("DYMO PRINTER IS AVAILABLE"), this);
    m_dymoLabel->setObjectName(QStringLiteral("lbldymo"));
    m_dymoLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: green;"));

    auto *title = new QLabel(QStringLiteral("CASHBOX"), this);
    title->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: teal;"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(title, 0, 0, 1, 3, Qt::AlignHCenter);
    layout->addWidget(m_calendar, 1, 0, 4, 1);
    layout->addWidget(m_month, 1, 1);
    layout->addWidget(m_year, 1, 2);
    layout->addWidget(m_selectSession, 2, 1, 1, 2);
    layout->addWidget(m_sessions, 3, 1, 1, 2);
    layout->addWidget(m_enter, 5, 1);
    layout->addWidget(m_endOfDay, 5, 2);
    layout->addWidget(m_dymoImage, 6, 1, Qt::AlignRight);
    layout->addWidget(m_dymoLabel, 6, 2);
    // Beside the calendar, row 4 is empty and takes the spare height, which keeps the month, year
    // and session lines together at the top.
    layout->setRowStretch(4, 1);

    // Connected last, because setRange above already moves the year from 0 to 1990 and would
    // otherwise run the year's handler on a half-built page. activated and clicked come only from
    // the user, while valueChanged also follows setValue.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &HomePage::CashBoxCalendarChange);
    connect(m_month, &QComboBox::activated, this, &HomePage::cbCashboxMonthSelectChange);
    connect(m_year, &QSpinBox::valueChanged, this, &HomePage::seCashBoxYearSelectChange);
    connect(m_selectSession, &QCheckBox::clicked, this, &HomePage::cbselectsessionClick);
    // "Enter the Cashbox" is the page's default: Enter on the day, the month, the year or the
    // session enters the desk.
    connect(m_calendar, &QCalendarWidget::activated, m_enter, &QPushButton::click);
    clickOnEnter(m_month, m_enter);
    clickOnEnter(m_year, m_enter);
    clickOnEnter(m_sessions, m_enter);
}

// Both widgets start out visible, so the notice stands until the first call with false.
void HomePage::showDymoAvailable(bool available)
{
    m_dymoImage->setVisible(available);
    m_dymoLabel->setVisible(available);
}

void HomePage::showDay(const QDate &day)
{
    // The calendar raises selectionChanged only when the date really changes, so for the same day
    // the handler is called by hand; the sessions are thus read again even when the day stays.
    if (m_calendar->selectedDate() == day)
        CashBoxCalendarChange();
    else
        m_calendar->setSelectedDate(day);
}

QDate HomePage::day() const
{
    return m_calendar->selectedDate();
}

std::optional<DaySession> HomePage::chosenSession() const
{
    const int index = m_sessions->currentIndex();
    // Index -1 means that the list is empty or has nothing selected. The upper bound keeps at()
    // within m_daySessions.
    if (!m_selectSession->isChecked() || index < 0 || index >= m_daySessions.size())
        return std::nullopt;
    return m_daySessions.at(index);
}

bool HomePage::hasMonth() const
{
    return m_month->currentIndex() >= 0;
}

void HomePage::CashBoxCalendarChange()
{
    // The month list and the year follow the calendar without raising their own changes.
    const QDate day = m_calendar->selectedDate();
    {
        const QSignalBlocker monthBlocker(m_month);
        // Without this blocker, going from 2024 to 15 March 2025 on the calendar would raise the
        // year's valueChanged, whose handler would then move the calendar to 1 March.
        const QSignalBlocker yearBlocker(m_year);
        m_month->setCurrentIndex(day.month() - 1);
        m_year->setValue(day.year());
    }
    LoadDaySessions();
}

void HomePage::cbCashboxMonthSelectChange(int index)
{
    // Day 1 first, so that 31 January followed by February is 1 February, not March.
    const QDate day = m_calendar->selectedDate();
    // Index 1 gives month 2, February. Picking the month already shown also counts: on 15 March,
    // choosing March again goes to 1 March. The calendar's own signal then loads the sessions.
    m_calendar->setSelectedDate(QDate(day.year(), index + 1, 1));
}

void HomePage::seCashBoxYearSelectChange(int year)
{
    const QDate day = m_calendar->selectedDate();
    // Day 1 exists in each month of each year, whereas keeping the day would turn 29 February 2024
    // into an invalid date in 2025.
    m_calendar->setSelectedDate(QDate(year, day.month(), 1));
}

void HomePage::LoadDaySessions()
{
    const Result<QList<DaySession>> sessions = daySessions(m_calendar->selectedDate());
    if (!sessions)
        showError(sessions.failure().text());
    // A failed read leaves an empty list, so the sessions of the day before cannot be chosen for
    // this one.
    m_daySessions = sessions ? *sessions : QList<DaySession>();
    m_selectSession->setChecked(!m_daySessions.isEmpty());
    m_selectSession->setEnabled(!m_daySessions.isEmpty());
    // setChecked does not raise clicked, so the session list has to be refilled by a direct call.
    cbselectsessionClick();
}

void HomePage::cbselectsessionClick()
{
    const QSignalBlocker blocker(m_sessions);
    // Clearing sets the index to -1, and an unticked box leaves it there. When ticked, the list is
    // filled from m_daySessions without another read, and the first session is chosen.
    m_sessions->clear();
    const bool ticked = m_selectSession->isChecked();
    m_sessions->setEnabled(ticked);
    if (ticked) {
        for (const DaySession &session : m_daySessions)
            m_sessions->addItem(session.entry(), session.id);
        m_sessions->setCurrentIndex(m_daySessions.isEmpty() ? -1 : 0);
    }
    colourSessions(ticked && !m_daySessions.isEmpty());
}

// Silver stands for a list with nothing to choose, whether the box is unticked or the day has no
// sessions.
void HomePage::colourSessions(bool hasEntries)
{
    m_sessions->setStyleSheet(hasEntries ? QStringLiteral("QComboBox { background: white; }")
                                         : QStringLiteral("QComboBox { background: silver; }"));
}

} // namespace tolvane::cashbox
