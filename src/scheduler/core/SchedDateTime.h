#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tolvane::scheduler {

// The scheduler's times are wall times: the date and time the clock shows, held without a
// zone. A day has 24 hours and a slot of 30 minutes is always 30 minutes, whatever the clock
// change does, so that a session keeps its place in the views across the change, and a time
// the spring change skips (01:30 in London, midnight in Havana) is still a time: shown, stored
// and counted like any other.

// Weekday numbers of the scheduler: 1 = Sunday ... 7 = Saturday; 0 asks for the locale's.
enum TSchedFirstDayOfWeek
{
    dwLocaleDefault = 0,
    dwSunday = 1,
    dwMonday = 2,
    dwTuesday = 3,
    dwWednesday = 4,
    dwThursday = 5,
    dwFriday = 6,
    dwSaturday = 7,
};

// A set of weekdays, bit n standing for weekday number n.
using TSchedWeekDays = unsigned;

constexpr TSchedWeekDays weekDaySet(std::initializer_list<TSchedFirstDayOfWeek> days)
{
    TSchedWeekDays set = 0;
    for (const TSchedFirstDayOfWeek day : days)
        set |= 1u << day;
    return set;
}

constexpr qint64 minutesPerDay = 1440;

// A wall time from its date and time.
QDateTime wallTime(const QDate &date, const QTime &time);
// The wall time of a date-time read from the tables or the clock: its date and time as they
// stand, even at a local time the clock change skips; invalid when either is unreadable.
QDateTime wallTime(const QDateTime &x);
// The local instant at which the clock shows the wall time, for comparing with the clock. A
// time the spring change skips comes as people read the clock that day, moved forward by the
// gap: 01:30 on the London change is 02:30 summer time.
QDateTime instantOf(const QDateTime &wall);

// 1 = Sunday ... 7 = Saturday.
int schedWeekDay(const QDate &date);

// Minutes from a to b, counting every day as 24 hours.
qint64 minutesBetween(const QDateTime &a, const QDateTime &b);
qint64 secondsBetween(const QDateTime &a, const QDateTime &b);
// x moved by n minutes (or seconds), every day counting 24 hours.
QDateTime addMinutes(const QDateTime &x, qint64 minutes);
QDateTime addSeconds(const QDateTime &x, qint64 seconds);
// Midnight at the start of the day.
QDateTime startOfDay(const QDate &day);
// Whether x lies exactly at midnight.
bool hasNoTimeOfDay(const QDateTime &x);

// The first day of x's week (time of day kept); dwLocaleDefault takes the locale's first day.
QDateTime StartOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDateTime &x);
QDate StartOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDate &x);
QDate EndOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDate &x);

int WeekDayCount(TSchedWeekDays days);
bool IsWeekDayIn(TSchedWeekDays days, const QDate &x);

// The same month and day a year later, time kept; nullopt for 29 February, which the next
// year does not have.
std::optional<QDateTime> IncYear(const QDateTime &x);

// The part of a typed time: 0 hour, 1 minute, 2 second, 3 the AM/PM designator; the parts are
// cut at every ":" or blank and are "00" when missing; an empty text for a part above 3.
QString GetTimePart(const QString &time, int part);

// The week number of x: the week that holds 1 January is week 1.
int WeekOfYear(TSchedFirstDayOfWeek firstDay, const QDate &x);

// A duration typed as "1.5 hours", "2 days", "15 min" in minutes; a text without a unit is 0;
// nullopt when the number cannot be read.
std::optional<int> ParseDuration(const QString &text);
// Minutes as the largest unit that shows them in whole tenths: "1.5 weeks", "0.5 days".
QString FormatDuration(int minutes);

} // namespace tolvane::scheduler
