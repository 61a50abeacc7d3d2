#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace tolvane::scheduler {

// The formats a view writes its dates and times in, in Qt's date-format notation and in English
// whatever the system's locale; an empty format takes the built-in form. Every text begins with
// a capital.
struct TSchedDateTimeFormat
{
    QString CompactDateFmt;
    QString ShortDateFmt;
    QString LongDateFmt;
    QString IntermediateDateFmt;
    QString FullDateFmt;
    QString TimeFmt;

    // "Sunday, March 10".
    QString LongDate(const QDate &date) const;
    // "Sun, March 10".
    QString LongIntermediateDate(const QDate &date) const;
    // "March 10".
    QString IntermediateDate(const QDate &date) const;
    // "Sun, Mar 10".
    QString ShortDate(const QDate &date) const;
    // "Mar 10".
    QString CompactDate(const QDate &date) const;
    // The date a hint names in full: "Sunday, 10 March 2024".
    QString HintDate(const QDate &date) const;
    // "9:05".
    QString Time(const QTime &time) const;
    // "9:00 - 10:30 ".
    QString TimeRange(const QDateTime &start, const QDateTime &finish) const;
    // A day header's texts, longest first: long, long-intermediate, short, compact, the day.
    // A header shows the first that fits.
    QStringList DayHeaderTexts(const QDate &date) const;

    friend bool operator==(const TSchedDateTimeFormat &, const TSchedDateTimeFormat &) = default;
};

// The built-in forms.
QStringList dayHeaderTexts(const QDate &date);
QString timeText(const QTime &time);
QString timeRangeText(const QDateTime &start, const QDateTime &finish);

} // namespace tolvane::scheduler
