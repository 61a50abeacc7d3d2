/*
 * Wraps a month calendar in a popup frame and turns a choice in it into datePicked(). dropDown()
 * selects the date, marks the session days and places the frame before showing it; turning to
 * another month marks the days again.
 */
#include "scheduler/ui/DropDownCalendar.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace tolvane::scheduler {

DropDownCalendar::DropDownCalendar(QWidget *parent)
    : QFrame(parent, Qt::Popup), m_calendar(new QCalendarWidget)
{
    setObjectName(QStringLiteral("SchedCalendar"));
    setFrameShape(QFrame::Box);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QAbstractItemView { selection-background-color: silver;"
                       " selection-color: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            &DropDownCalendar::markSessionDays);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate &date) {
        hide();
        Q_EMIT datePicked(date);
    });
    // Enter or a double click arrives as `activated`. As with a click, the popup is hidden before
    // the signal, so receivers run with it closed.
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate &date) {
        hide();
        Q_EMIT datePicked(date);
    });
}

void DropDownCalendar::setHasSessions(std::function<bool(const QDate &)> hasSessions)
{
    m_hasSessions = std::move(hasSessions);
}

void DropDownCalendar::dropDown(const QDate &date, const QWidget *button)
{
    m_calendar->setSelectedDate(date);
    // Called directly, because a date in the month already shown changes no page and so triggers
    // no marking.
    markSessionDays();
    adjustSize();
    // The frame's own width places its right edge, so adjustSize() has to come first.
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
    move(corner.x() - width(), corner.y());
    show();
    m_calendar->setFocus();
}

void DropDownCalendar::markSessionDays()
{
    // A null date clears all formats, which removes the bold of earlier pages.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    if (!m_hasSessions)
        return;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // For April the loop runs from 25 March to 14 May.
    const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    // The weeks shown reach into the months before and after.
    for (QDate day = first.addDays(-7); day < first.addMonths(1).addDays(14); day = day.addDays(1))
        if (m_hasSessions(day))
            m_calendar->setDateTextFormat(day, bold);
}

} // namespace tolvane::scheduler
