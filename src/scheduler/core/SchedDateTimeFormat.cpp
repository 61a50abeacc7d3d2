/*
 * Writes a view's dates and times as text. Each date method passes its owner format and a built-in
 * form to one helper, which picks between them, formats in the C locale and raises the first
 * letter. The free functions run the same methods on a default format, whose empty strings select
 * the built-in forms.
 */
#include "scheduler/core/SchedDateTimeFormat.h"

#include <QLocale>

namespace tolvane::scheduler {

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString dateText(const QDate &date, const QString &format, const char *builtIn)
{
    return capitalised(
        QLocale::c().toString(date, format.isEmpty() ? QString::fromLatin1(builtIn) : format));
}

} // namespace

QString TSchedDateTimeFormat::LongDate(const QDate &date) const
{
    return dateText(date, LongDateFmt, "dddd, MMMM d");
}

// Shares IntermediateDateFmt with IntermediateDate: the two differ only while it is empty, and a
// set format makes them return the same text.
QString TSchedDateTimeFormat::LongIntermediateDate(const QDate &date) const
{
    return dateText(date, IntermediateDateFmt, "ddd, MMMM d");
}

QString TSchedDateTimeFormat::IntermediateDate(const QDate &date) const
{
    return dateText(date, IntermediateDateFmt, "MMMM d");
}

QString TSchedDateTimeFormat::ShortDate(const QDate &date) const
{
    return dateText(date, ShortDateFmt, "ddd, MMM d");
}

QString TSchedDateTimeFormat::CompactDate(const QDate &date) const
{
    return dateText(date, CompactDateFmt, "MMM d");
}

// Reads LongDateFmt, as LongDate does, so with that format set the hint shows a year only if the
// format has one.
QString TSchedDateTimeFormat::HintDate(const QDate &date) const
{
    return dateText(date, LongDateFmt, "dddd, d MMMM yyyy");
}

QString TSchedDateTimeFormat::Time(const QTime &time) const
{
    return capitalised(
        QLocale::c().toString(time, TimeFmt.isEmpty() ? QStringLiteral("H:mm") : TimeFmt));
}

// Writes only times of day: 22:00 to 1:00 the next day reads "22:00 - 1:00 ", the closing blank
// included.
QString TSchedDateTimeFormat::TimeRange(const QDateTime &start, const QDateTime &finish) const
{
    return Time(start.time()) + QStringLiteral(" - ") + Time(finish.time()) + u' ';
}

QStringList TSchedDateTimeFormat::DayHeaderTexts(const QDate &date) const
{
    return {LongDate(date), LongIntermediateDate(date), ShortDate(date), CompactDate(date),
            QString::number(date.day())};
}

QStringList dayHeaderTexts(const QDate &date)
{
    return TSchedDateTimeFormat().DayHeaderTexts(date);
}

QString timeText(const QTime &time)
{
    return TSchedDateTimeFormat().Time(time);
}

QString timeRangeText(const QDateTime &start, const QDateTime &finish)
{
    return TSchedDateTimeFormat().TimeRange(start, finish);
}

} // namespace tolvane::scheduler
