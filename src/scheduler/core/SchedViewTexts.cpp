/*
 * Chooses and writes the headers of the week and month views. A format is judged by the widest
 * text it gives over a year, not by the date at hand, so all headers of a view can use one format
 * and it does not change from week to week. The format pickers only measure; schedDateText makes
 * the text.
 */
#include "scheduler/core/SchedViewTexts.h"

#include <QLocale>

namespace tolvane::scheduler {

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

const QString longDateFormat = QStringLiteral("d MMMM yyyy");
const QString intermediateFormat = QStringLiteral("MMMM d");
const QString compactFormat = QStringLiteral("MMM d");
const QString shortFormat = QStringLiteral("ddd, MMM d");
const QString weekLongFormat = QStringLiteral("dddd, MMMM d");

QString orBuiltIn(const QString &format, const QString &builtIn)
{
    return format.isEmpty() ? builtIn : format;
}

} // namespace

QString schedDateText(const QDate &date, const QString &format)
{
    return capitalised(QLocale::c().toString(date, format));
}

// The 28th exists in every month and has two digits, and in 2000 the twelve dates fall on all
// seven weekdays.
int widestDateText(const SchedTextMetrics &metrics, const QString &format)
{
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, metrics.textWidth(schedDateText(QDate(2000, month, 28), format)));
    return widest;
}

QString weekHeaderFormat(const SchedTextMetrics &metrics, int clientWidth,
                         const TSchedDateTimeFormat &formats)
{
    const QString longFormat = orBuiltIn(formats.LongDateFmt, weekLongFormat);
    // With clientWidth 300 the limit is 150: a widest text of 145 fits (149), one of 146 does not.
    if (widestDateText(metrics, longFormat) + 4 < clientWidth / 2)
        return longFormat;
    // The owner's short format is taken unmeasured and ends the search, so the built-in candidates
    // below serve only when it is empty.
    if (!formats.ShortDateFmt.isEmpty())
        return formats.ShortDateFmt;
    // The order matters: the first candidate that fits wins, so the longest stands first.
    for (const char *format : {"dddd, MMM d", "ddd, MMM d", "ddd d"}) {
        const QString candidate = QString::fromLatin1(format);
        if (widestDateText(metrics, candidate) + 4 < clientWidth / 2)
            return candidate;
    }
    return QStringLiteral("d");
}

bool monthLongTextsFit(const SchedTextMetrics &metrics, int columnWidth,
                       const TSchedDateTimeFormat &formats)
{
    return widestDateText(metrics, orBuiltIn(formats.IntermediateDateFmt, intermediateFormat)) +
               4 <
           columnWidth;
}

// As the first cell, 15 March 2024 reads "March 15", or "Fri, Mar 15" when long texts do not fit;
// in any other cell it is "15".
QString monthCellHeaderText(const QDate &date, bool firstCell, bool longFits,
                            const TSchedDateTimeFormat &formats)
{
    if (!firstCell && date.day() != 1)
        return schedDateText(date, QStringLiteral("d"));
    const bool newYear = date.day() == 1 && date.month() == 1;
    if (longFits)
        return schedDateText(date, newYear ? orBuiltIn(formats.LongDateFmt, longDateFormat)
                                           : orBuiltIn(formats.IntermediateDateFmt,
                                                       intermediateFormat));
    return schedDateText(date, newYear ? orBuiltIn(formats.CompactDateFmt, compactFormat)
                                       : orBuiltIn(formats.ShortDateFmt, shortFormat));
}

// Weekday 1 gives 2 January 2000 and 7 gives 8 January, a Saturday.
QString weekdayName(int weekday, bool longName)
{
    // 2 January 2000 was a Sunday.
    return schedDateText(QDate(2000, 1, 1 + weekday),
                         longName ? QStringLiteral("dddd") : QStringLiteral("ddd"));
}

QString monthYearText(int year, int month)
{
    return schedDateText(QDate(year, month, 1), QStringLiteral("MMMM yyyy"));
}

} // namespace tolvane::scheduler
