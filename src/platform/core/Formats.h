#pragma once

#include "storage/core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace tolvane {

// The suite's own formatters for numbers, money, dates and times. None of them reads the
// system locale: the centre's screens and printouts look the same on every machine.

// The amount mask of the printed forms: negative amounts in brackets, no currency sign.
inline constexpr char amountMask[] = "#,##0.00;(#,##0.00)";

// Money in the currency format with two decimals, right-aligned in at least `width`
// characters: "£" before the number, thousands separated by ",", a negative amount as
// "-£1.00". The default width 8 is the format of every money total and label.
QString formatCurrency(Money value, int width = 8);
QString formatCurrency(double value, int width = 8);

// A number through a mask of up to three sections "positive;negative;zero": "0" a digit
// always shown, "#" a digit shown when significant, "." the decimal point, "," thousands
// grouping, text in quotes or any other character shown as it stands before or after the
// number. Without a negative section a negative number gets a "-" in front. A value that
// rounds to zero takes the zero section when there is one, else the positive one.
QString formatMask(const QString &mask, Money value);
QString formatMask(const QString &mask, double value);

// The amount mask above: -1234.5 gives "(1,234.50)".
inline QString formatAmount(Money value)
{
    return formatMask(QString::fromLatin1(amountMask), value);
}

// dd/mm/yyyy; an invalid date gives an empty text.
QString formatDate(const QDate &date);
// hh:mm:ss on the 24-hour clock; an invalid time gives an empty text.
QString formatTime(const QTime &time);
// dd/mm/yyyy hh:mm:ss.
QString formatDateTime(const QDateTime &dateTime);
// "JANUARY" to "DECEMBER" for 1 to 12; an empty text otherwise.
QString monthName(int month);

// A date typed as d/m/yyyy (one or two digits for day and month, four for the year); an
// invalid QDate when the text is not such a date.
QDate parseDate(const QString &text);

} // namespace tolvane
