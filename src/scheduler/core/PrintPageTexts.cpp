/*
 * Supplies the titles of printed day, week and month pages and the hours a printed day must cover.
 * Names of months and weekdays come from the C locale, so they are English whatever the system's
 * language.
 */
#include "scheduler/core/PrintPageTexts.h"

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/TSchedItem.h"

#include <QLocale>

namespace tolvane::scheduler {

namespace {

QString monthDay(const QDate &date)
{
    return QLocale::c().monthName(date.month()) + u' ' + QString::number(date.day());
}

QString weekdayName(const QDate &date)
{
    return QLocale::c().dayName(date.dayOfWeek());
}

} // namespace

PrintTitle dayPrintTitle(const QDate &day)
{
    return {weekdayName(day) + QStringLiteral(", ") + monthDay(day) + QStringLiteral(", ") +
                QString::number(day.year()),
            weekdayName(day)};
}

PrintTitle weekPrintTitle(const QDate &first, const QDate &last)
{
    return {monthDay(first) + QStringLiteral(" -"), monthDay(last)};
}

PrintTitle monthPrintTitle(const QDate &firstWeekStart)
{
    // A first week that holds the 1st may start up to six days before it; a week later is the 2nd
    // to the 8th of the wanted month. A start on February 23, 2009 leads to March 2, so "March".
    return {QLocale::c().monthName(firstWeekStart.addDays(7).month()), {}};
}

PrintedHours printedDayHours(const QDate &day, const QTime &top, const QTime &end,
                             const QList<TSchedItem *> &sessions)
{
    // The range only grows from the given hours. The list is expected to hold non-null sessions
    // that touch `day`.
    PrintedHours hours{top, end};
    for (const TSchedItem *session : sessions) {
        if (DayLayout::isStripItem(*session))
            continue; // a session of a whole day prints above the hours
        // Sorting the two ends lets a session stored with its finish before its start count the
        // same.
        const QDateTime start = std::min(session->Start(), session->Finish());
        const QDateTime finish = std::max(session->Start(), session->Finish());
        if (start.date() == day && start.time() < hours.top)
            hours.top = start.time();
        if (start.date() < day)
            hours.top = QTime(0, 0);
        // A finish at the next midnight has the next date and so lands here. Once the end is
        // invalid it stays so, since the branch below asks for a valid end first.
        if (finish.date() > day)
            hours.end = QTime();
        else if (finish.date() == day && hours.end.isValid() && finish.time() > hours.end)
            hours.end = finish.time();
    }
    return hours;
}

} // namespace tolvane::scheduler
