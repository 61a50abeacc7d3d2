/*
 * Calculates with dates and times as a calendar shows them, and reads and writes times and
 * durations as text. The values are wall times: date and time fields held in UTC, so that each day
 * has 24 hours and no clock change disturbs a sum. Additions go through addMsecs and differences
 * through msecsBetween, both working on the fields alone; instantOf leads from a wall time to the
 * real moment. The week functions share the numbering of schedWeekDay.
 */
#include "scheduler/core/SchedDateTime.h"

#include <QLocale>
#include <QStringList>
#include <QTime>
#include <cmath>

namespace tolvane::scheduler {

namespace {

constexpr qint64 msecsPerDay = 86'400'000;

qint64 msecsBetween(const QDateTime &a, const QDateTime &b)
{
    return a.date().daysTo(b.date()) * msecsPerDay +
           (b.time().msecsSinceStartOfDay() - a.time().msecsSinceStartOfDay());
}

QDateTime addMsecs(const QDateTime &x, qint64 msecs)
{
    const qint64 total = x.time().msecsSinceStartOfDay() + msecs;
    qint64 days = total / msecsPerDay;
    qint64 rest = total % msecsPerDay;
    // The remainder takes the sign of the total, so going back past midnight needs a day borrowed:
    // 00:10 less 30 minutes gives -20 minutes, which becomes 23:40 on the day before.
    if (rest < 0) {
        rest += msecsPerDay;
        --days;
    }
    return wallTime(x.date().addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest)));
}

// The locale's first day of the week, read once.
TSchedFirstDayOfWeek localeFirstDay()
{
    // Qt counts Monday as 1 to Sunday as 7; this gives the numbers of schedWeekDay. A locale
    // changed while the program runs is not noticed.
    static const TSchedFirstDayOfWeek day =
        TSchedFirstDayOfWeek(int(QLocale::system().firstDayOfWeek()) % 7 + 1);
    return day;
}

// A locale for numbers a person reads and types, without group separators: "1,5" must never
// be read as fifteen.
QLocale numberLocale(QLocale locale = QLocale())
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString durationText(double value, const char *one, const char *many)
{
    return numberLocale().toString(value, 'g', 15) + u' ' + QLatin1String(value == 1 ? one : many);
}

// A number with the system's decimal separator or a point.
std::optional<double> durationNumber(const QString &text)
{
    bool ok = false;
    // The point is tried first, so "1.5" means the same in every locale; "1,5" fails here and is
    // left to a locale with a decimal comma.
    double number = numberLocale(QLocale::c()).toDouble(text, &ok);
    if (!ok)
        number = numberLocale().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

QDateTime wallTime(const QDate &date, const QTime &time)
{
    // UTC has no clock change: every date and time of the calendar is one of its times.
    return QDateTime(date, time, Qt::UTC);
}

QDateTime wallTime(const QDateTime &x)
{
    // Keeps the fields as they read and drops the time zone, without converting.
    return x.date().isValid() && x.time().isValid() ? wallTime(x.date(), x.time()) : QDateTime();
}

QDateTime instantOf(const QDateTime &wall)
{
    const QDateTime local(wall.date(), wall.time(), Qt::LocalTime);
    if (local.isValid())
        return local;
    // Skipped by the clock: read with the offset in force before the change, a day earlier.
    const int before = wall.addDays(-1).toLocalTime().offsetFromUtc();
    // The wall time must be in UTC for this. If clocks go from one hour ahead of UTC to two at
    // 02:00, the skipped 02:30 becomes 01:30 UTC, shown as 03:30.
    return wall.addSecs(-before).toLocalTime();
}

int schedWeekDay(const QDate &date)
{
    // Sunday is 1, Monday 2 and Saturday 7. These numbers are also the bit positions in a set of
    // week days.
    return date.dayOfWeek() % 7 + 1;
}

qint64 minutesBetween(const QDateTime &a, const QDateTime &b)
{
    // Part minutes are cut toward zero: 119 seconds count as 1, or as -1 when b is the earlier.
    return msecsBetween(a, b) / 60'000;
}

qint64 secondsBetween(const QDateTime &a, const QDateTime &b)
{
    return msecsBetween(a, b) / 1000;
}

QDateTime addMinutes(const QDateTime &x, qint64 minutes)
{
    return addMsecs(x, minutes * 60'000);
}

QDateTime addSeconds(const QDateTime &x, qint64 seconds)
{
    return addMsecs(x, seconds * 1000);
}

QDateTime startOfDay(const QDate &day)
{
    return wallTime(day, QTime(0, 0));
}

bool hasNoTimeOfDay(const QDateTime &x)
{
    return x.time().msecsSinceStartOfDay() == 0;
}

QDate StartOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDate &x)
{
    const int first = firstDay == dwLocaleDefault ? localeFirstDay() : firstDay;
    // Days since the week began, brought into 0 to 6: with weeks starting at 2, a Sunday gives 1 -
    // 2 = -1, so 6 days back.
    int back = schedWeekDay(x) - first;
    if (back < 0)
        back += 7;
    return x.addDays(-back);
}

QDateTime StartOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDateTime &x)
{
    return wallTime(StartOfWeekDay(firstDay, x.date()), x.time());
}

QDate EndOfWeekDay(TSchedFirstDayOfWeek firstDay, const QDate &x)
{
    return StartOfWeekDay(firstDay, x).addDays(6);
}

int WeekDayCount(TSchedWeekDays days)
{
    int count = 0;
    for (int day = dwSunday; day <= dwSaturday; ++day)
        count += (days >> day) & 1u;
    return count;
}

bool IsWeekDayIn(TSchedWeekDays days, const QDate &x)
{
    return (days >> schedWeekDay(x)) & 1u;
}

std::optional<QDateTime> IncYear(const QDateTime &x)
{
    const QDate date = x.date();
    const QDate next(date.year() + 1, date.month(), date.day());
    // February 29 has no such day a year later; the caller decides what to do then.
    if (!next.isValid())
        return std::nullopt;
    return wallTime(next, x.time());
}

QString GetTimePart(const QString &time, int part)
{
    // Places 0 to 2 are hours, minutes and seconds, place 3 the designator; a place the text does
    // not reach stays "00".
    QStringList parts(4, QStringLiteral("00"));
    int separators = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < time.size(); ++i) {
        if (time.at(i) != u':' && time.at(i) != u' ')
            continue;
        if (separators < parts.size())
            parts[separators] = time.mid(from, i - from);
        ++separators;
        from = i + 1;
    }
    // The views write times in English whatever the locale, so "AM" and "PM" are the
    // designators a typed time can carry.
    const QString last = time.mid(from);
    const bool designator = last.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0 ||
                            last.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
    // A designator goes to the last place even when seconds are left out: "9:30 PM" gives "9",
    // "30", "00", "PM".
    if (separators < 3 && designator)
        parts[3] = last;
    else if (separators < parts.size())
        parts[separators] = last;
    return part >= 0 && part < parts.size() ? parts.at(part) : QString();
}

int WeekOfYear(TSchedFirstDayOfWeek firstDay, const QDate &x)
{
    const auto weekStart = [firstDay](int year) {
        return StartOfWeekDay(firstDay, QDate(year, 1, 1));
    };
    const int year = x.year();
    QDate base = weekStart(year);
    if (x >= base) {
        // Week 1 is the week that holds January 1, so the last days of December may belong to the
        // next year's. With weeks from Sunday, December 27, 2008 is in week 52 and December 28 in
        // week 1.
        if (const QDate next = weekStart(year + 1); x >= next)
            base = next;
    } else {
        base = weekStart(year - 1);
    }
    return int(base.daysTo(x) / 7) + 1;
}

std::optional<int> ParseDuration(const QString &text)
{
    struct Unit
    {
        const char *word;
        int minutes;
    };
    // Longer words must stand before the shorter ones they contain; with "M" first, "5 MINUTES"
    // would leave "5 INUTES", which is no number.
    static constexpr Unit units[] = {
        {"MINUTES", 1},   {"MINUTE", 1},   {"MIN", 1},     {"M", 1},      {"HOURS", 60},
        {"HOUR", 60},     {"H", 60},       {"DAYS", 1440}, {"DAY", 1440}, {"D", 1440},
        {"WEEKS", 10080}, {"WEEK", 10080}, {"W", 10080},
    };
    QString rest = text.toUpper();
    for (const Unit &unit : units) {
        const int at = rest.indexOf(QLatin1String(unit.word));
        if (at < 0)
            continue;
        rest.remove(at, int(qstrlen(unit.word)));
        const std::optional<double> number = durationNumber(rest.trimmed());
        // Only one unit is taken out, so "1 hour 30 min" ends here, as does a unit without a
        // number.
        if (!number)
            return std::nullopt;
        return int(std::lround(*number * unit.minutes));
    }
    // A text without a unit, such as "45", gives 0 rather than nothing.
    return 0;
}

QString FormatDuration(int minutes)
{
    // Whole tenths are tested on the minutes themselves, so that no rounding of the quotient
    // decides between "1.5 weeks" and "10.5 days".
    if (minutes >= 10080 && minutes % 5040 == 0)
        return durationText(minutes / 10080.0, "week", "weeks");
    // 144 minutes are a tenth of a day, so 720 reads "0.5 days" before hours are tried. Zero would
    // pass the division test and is kept for "0 minutes".
    if (minutes > 0 && minutes % 144 == 0)
        return durationText(minutes / 1440.0, "day", "days");
    if (minutes >= 60 && minutes % 6 == 0)
        return durationText(minutes / 60.0, "hour", "hours");
    return QString::number(minutes) + u' ' + QLatin1String(minutes == 1 ? "minute" : "minutes");
}

} // namespace tolvane::scheduler
